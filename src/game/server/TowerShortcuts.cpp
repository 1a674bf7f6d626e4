/*
 * Takes a tower off the map once the local server has agreed. The request knows the tower by its
 * map point and the entity helper by its uuid, so the caller must pass two values that belong
 * together.
 */
#include "game/entity/EntityHelper.h"
#include "game/helper/GameMsgHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/TowerPackets.h"
#include "zelnor/common/Callback.h"

namespace Game {

void GameLocalDataHelper::requestUndeployTower(std::int64_t towerUuid, int mapPointId, bool isDead,
                                               Ref<Object> throwEventObject, int orderMineral,
                                               const std::function<void()>& callback) {
    onSuccess(Req_UndeployTower{.mapPointId = mapPointId, .isDead = isDead, .orderMineral = orderMineral},
              [&](const auto& res) {
                  EntityHelper::instance()->addRemoveEntity(towerUuid);
                  // Without a mineral record in the answer, the currency message is skipped, but
                  // the slot is still created.
                  if (res.mineral)
                      SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.mineral, throwEventObject);
                  GameMsgHelper::instance()->add(std::make_shared<CreateTowerDeploySlotMsg>(mapPointId));
                  callIfSet(callback);
              });
}

} // namespace Game
