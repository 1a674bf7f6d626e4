/*
 * Fills one slot of a building list from its Data. initialize() stores the id and the site, then
 * writes the stats and settles the lock, asking the subclass for both through getStats() and
 * indexToUnlockContentType(). Name, picture and price are not set there: a subclass adds them with
 * setInfo() and setOrderMineral(), or calls setEmpty(), after the base has run.
 */
#include "game/ui/stage/tower/UIDeployBuildingScrollItem.h"

#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/table/CardObject.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIDeployBuildingScrollItem);

void UIDeployBuildingScrollItem::Normal::describe(Fields<Normal>& f) {
    f("rootObject", &Normal::rootObject)("name", &Normal::name)("icon", &Normal::icon);
    f("statsObject", &Normal::statsObject)("stats", &Normal::stats)("button", &Normal::button);
}

void UIDeployBuildingScrollItem::Empty::describe(Fields<Empty>& f) {
    f("rootObject", &Empty::rootObject)("toolTip", &Empty::toolTip)("toolTipShowTime", &Empty::toolTipShowTime);
}

void UIDeployBuildingScrollItem::describe(Fields<UIDeployBuildingScrollItem>& f) {
    using Self = UIDeployBuildingScrollItem;
    f("m_normal", &Self::m_normal)("m_lock", &Self::m_lock)("m_empty", &Self::m_empty);
    f.method("onEmpty", &Self::onEmpty);
}

void UIDeployBuildingScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(scrollView, data, itemIndex);
    // Stored ahead of the steps below, so that overrides called from them can already use id() and
    // mapPointId().
    m_id = data.as<Data>().id;
    m_mapPointId = data.as<Data>().mapPointId;
    setStats(m_id);
    checkLock(itemIndex);
}

void UIDeployBuildingScrollItem::setEmpty() {
    m_empty.rootObject->setActive(true);
    m_normal.rootObject->setActive(false);
}

void UIDeployBuildingScrollItem::setInfo(const ICardObjectRow& row) {
    m_normal.name.text->text = StringHelper::get(row.nameId());
    m_normal.icon->sprite = GameResourceHelper::getInstance()->getSprite(row.spriteId());
}

void UIDeployBuildingScrollItem::setStats(int id) {
    const auto stats = getStats(id);
    // Without stats the labels keep whatever text they had.
    if (!stats)
        return;
    for (const Stat& stat : m_normal.stats) {
        stat.name->text = StringHelper::get(stat.statType);
        // The list in m_normal decides which stats are shown; one that the building lacks gets a
        // blank value.
        stat.value->text = stats->getValue(stat.statType).value_or("");
    }
}

void UIDeployBuildingScrollItem::checkLock(int index) {
    const eUnlockContentType content = indexToUnlockContentType(index);
    // None stands for a slot that needs no unlocking, so it is opened at once without a request.
    if (content == eUnlockContentType::None)
        return m_lock.gameObject->setActive(false);
    GameLocalDataHelper::getInstance()->requestGetIsContentLock(content, [this](bool isLock, int unlockStageId) {
        m_lock.gameObject->setActive(isLock);
        // The label names the stage that unlocks the slot, and its row is looked up just for a
        // locked one.
        if (isLock)
            m_lock.text->text = rowOf<StageRow>(unlockStageId)->getName();
    });
}

void UIDeployBuildingScrollItem::loadEmptyToolTip(std::string_view textCode) {
    // The exchange sets the flag and returns its old value: the first call goes on, and later ones
    // stop here until closeCallback clears the flag. Without it, repeated taps would load one
    // tooltip on top of another.
    if (std::exchange(m_isShowEmptyToolTip, true))
        return;
    GameUIHelper::getInstance()->loadToolTip(
        m_empty.toolTip, {.text = StringHelper::get(textCode),
                          .anchor = UIToolTip::eArrowAnchor::D,
                          .closeType = UIToolTip::eClose::Timer,
                          .closeTime = m_empty.toolTipShowTime,
                          .closeCallback = boundTo(this, [this] { m_isShowEmptyToolTip = false; })});
}

} // namespace Game
