/*
 * Opens the castle's upgrade panel and keeps it in step with the local data. The opener copies the
 * castle's stats and uuid into the panel data, initialize builds the rows from them, and two
 * requests follow: one for the stored level at once, one for an upgrade on each click. Both
 * answers end in updateStats, which joins the entity's stats to the level in the answer.
 */
#include "game/ui/stage/tower/UIUpgradeCastlePanel.h"

#include "game/entity/EntityHelper.h"
#include "game/entity/building/Castle.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalCastle.h"
#include "game/server/packet/TowerPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/world/StageHelper.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIUpgradeCastlePanel);

namespace {

int reductionPercent() {
    return StageHelper::instance().upgradeCostReduction().getPercent(eEntity::OurCastle);
}

} // namespace

void GameUIHelper::openUpgradeCastlePanel(const Castle& castle, Ref<Object> castleObject) {
    const auto data = std::make_shared<UIUpgradeCastlePanelData>();
    data->resourceId = eResource::UIUpgradeCastlePanel;
    data->syncObject = castleObject;
    data->stats = castle.stats();
    data->entityUuid = castle.uuid();
    openGamePanel(data);
}

void UIUpgradeCastlePanel::initialize(const UIWidgetData& data) {
    UIUpgradePanel::initialize(data);
    // The rows must exist before the request below, because updating stats only writes to rows
    // that are already there. The castle is passed as not dead, so the block over the panel stays
    // off.
    initStat(data.as<UIUpgradePanelData>().stats, false, boundTo(this, [this] { requestUpgradeCastle(); }));
    requestGetCastle();
}

void UIUpgradeCastlePanel::requestGetCastle() {
    GameLocalDataHelper::getInstance()->request(Req_GetCastle{}, [this](const Res_GetCastle& res) {
        if (res.isSuccess())
            updateStats(EntityHelper::instance()->getOurCastle()->stats(), res.castle->level());
    });
}

void UIUpgradeCastlePanel::requestUpgradeCastle() {
    const Req_UpgradeCastle request{.reductionPercent = reductionPercent()};
    GameLocalDataHelper::getInstance()->request(request, [this](const Res_UpgradeCastle& res) {
        if (!res.isSuccess())
            return;
        // The entity is upgraded before its stats are read for the panel; the other way round the
        // rows would show the old level's values.
        EntityHelper::instance()->upgradeCastle(res.stageId, res.castle->level(), *res.castle, res.cardIds);
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.mineral);
        updateStats(EntityHelper::instance()->getOurCastle()->stats(), res.castle->level());
    });
}

void UIUpgradeCastlePanel::updateStats(const EntityStats& stats, int level) {
    // The row is looked up at the maximum level too, although its cost is not shown there, so the
    // table needs a row for that level.
    UIUpgradePanel::updateStats(stats, level, tableOf<CastleUpgradeTable>().maxLevel(),
                                rowOf<CastleUpgradeRow>(level)->getNeedMineral(reductionPercent()));
}

} // namespace Game
