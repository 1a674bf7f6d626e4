/*
 * Offers one tower of the line-up for a site and builds it when clicked. initialize() shows either
 * the mineral price or the free offer and records the choice in m_isFree. A click on an open,
 * filled slot closes the window and sends the order; when it succeeds, the tower is created, the
 * site's deploy slot is removed, and either a free count or the mineral display is updated.
 */
#include "game/ui/stage/tower/UIDeployTowerScrollItem.h"

#include "game/common/ResourceIds.h"
#include "game/entity/EntityHelper.h"
#include "game/map/GameMap.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalTower.h"
#include "game/server/packet/TowerPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/text/StringHelper.h"
#include "game/world/StageHelper.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIDeployTowerScrollItem);

namespace {

// Feeds both the price shown and the order sent, so the two agree as long as the reduction stays
// the same in between.
int reductionPercent() {
    return StageHelper::instance().orderCostReduction().getPercent(eEntity::Tower);
}

} // namespace

void UIDeployTowerScrollItem::describe(Fields<UIDeployTowerScrollItem>& f) {
    using Self = UIDeployTowerScrollItem;
    f("m_freeCount", &Self::m_freeCount)("m_freeDeploy", &Self::m_freeDeploy)("m_deployObject", &Self::m_deployObject);
}

void UIDeployTowerScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    // Has to go first, since it sets the id that the rest of this method reads.
    UIDeployBuildingScrollItem::initialize(scrollView, data, itemIndex);
    if (id() <= 0)
        return setEmpty();
    const auto row = rowOf<TowerRow>(id());
    setInfo(*row);
    setOrderMineral(row->getOrderMineral(reductionPercent()));
    setFreeCount();
}

std::optional<LocalStats> UIDeployTowerScrollItem::getStats(int id) const {
    // The base asks for stats before initialize() has sorted out empty slots, so id 0 does arrive
    // here.
    if (id == 0)
        return std::nullopt;
    // A temporary tower, made just to read its stats and dropped on return.
    LocalTower tower;
    tower.initialize(id, 0);
    return tower.getStats();
}

void UIDeployTowerScrollItem::setEmpty() {
    UIDeployBuildingScrollItem::setEmpty();
    // The base knows nothing of these parts, so they are switched off here.
    for (const Ref<Object>& part : {m_deployObject, m_freeCount.gameObject, m_freeDeploy.gameObject})
        part->setActive(false);
}

eUnlockContentType UIDeployTowerScrollItem::indexToUnlockContentType(int index) const {
    // Positions count from 0: the third slot is index 2 and the fourth index 3, while the first
    // two need no unlocking.
    if (index == 2)
        return eUnlockContentType::TowerSlot3;
    return index == 3 ? eUnlockContentType::TowerSlot4 : eUnlockContentType::None;
}

void UIDeployTowerScrollItem::setFreeCount() {
    const int count = StageHelper::instance().freeTowerConstruction().getCount(id());
    // Price and free offer exclude each other. With 2 free towers left, the labels read 2 and 1
    // and m_deployObject is hidden; with 0 left, it is the other way round.
    m_isFree = count > 0;
    m_freeCount.gameObject->setActive(m_isFree);
    m_freeDeploy.gameObject->setActive(m_isFree);
    m_deployObject->setActive(!m_isFree);
    if (m_isFree) {
        m_freeCount.text->text = StringHelper::toString(count, "N0");
        m_freeDeploy.text->text = "1";
    }
    button()->setFree(m_isFree);
}

void UIDeployTowerScrollItem::onEmpty() {
    loadEmptyToolTip(stringCode("tower_organize_tip"));
}

void UIDeployTowerScrollItem::onClick() {
    // Both tests are needed, because a locked slot may still hold a tower id.
    if (isLock() || id() == 0)
        return;
    UIHelper::instance()->closeWindow(enumName(eResource::UIDeployTowerWindow));
    requestDeployTower();
}

void UIDeployTowerScrollItem::requestDeployTower() {
    const Req_DeployTower request{
        .towerId = id(), .mapPointId = mapPointId(), .reductionPercent = reductionPercent(), .isFree = m_isFree};
    GameLocalDataHelper::getInstance()->request(request, [this](const Res_DeployTower& res) {
        if (!res.isSuccess())
            return;
        // Everything that changes the field waits for a successful answer, so a refused order
        // leaves the site and the free count as they were.
        createTower(*res.tower, res.orderMineral);
        EntityHelper::instance()->destroyTowerDeploySlot(mapPointId());
        // A free tower uses up one of its count and costs no minerals, so there is no new amount
        // to post.
        if (m_isFree)
            StageHelper::instance().freeTowerConstruction().removeCount(id());
        else
            SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.mineral);
    });
}

void UIDeployTowerScrollItem::createTower(const LocalTower& tower, int orderMineral) const {
    EntityHelper::instance()->createTower(tower, GameMap::instance()->findPoint(mapPointId())->position(),
                                          orderMineral);
}

} // namespace Game
