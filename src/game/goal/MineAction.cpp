/*
 * Pays out a miner's minerals each time its timer fires, showing the amount at once and the new
 * total only after a successful response.
 */
#include "game/goal/MineAction.h"

#include "game/entity/character/Miner.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/BattlePackets.h"
#include "game/world/messages/GameMsg.h"

namespace Game {

void MineAction::initialize(Miner& miner) {
    miner.setMotion(eEntityMotion::Work, true);
    m_mineTimer.initialize(miner.getMineTime());
}

void MineAction::update(Miner& miner, float dt) {
    if (!m_mineTimer.update(dt))
        return;
    miner.createMineMineralHud(miner.oneMiningMineral());
    // Read anew each round, so that a changed pace counts from the next one.
    m_mineTimer.setUpdateTime(miner.getMineTime());
    GameLocalDataHelper::getInstance()->request(
        Req_AddMineral{.addValue = miner.oneMiningMineral()}, [](const Res_AddMineral& res) {
            if (res.isSuccess())
                SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.mineral);
        });
}

} // namespace Game
