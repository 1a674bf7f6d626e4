/*
 * Fills the battle result list with gold, a random item and the content that the stage unlocks.
 * Gold is listed after a win or a defeat, the random item only after a win, and the unlocks only
 * when the win goes beyond the last cleared stage. Unlocks also open a window of their own, and
 * the review box waits until that window is gone. A cell shows either a reward or an unlock, and
 * clicking an unlock leads to the lobby.
 */
#include "game/ui/stage/result/UIBattleResultScrollView.h"

#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalChapter.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/unlock/UnlockWindows.h"
#include "zelnor/store/PrefsHelper.h"

namespace Game {

REGISTER_COMPONENT(UIBattleResultScrollItemData);
REGISTER_COMPONENT(UIBattleResultScrollItem);
REGISTER_COMPONENT(UIBattleResultScrollView);

void UIBattleResultScrollItemData::describe(Fields<UIBattleResultScrollItemData>& f) {
    f("m_unlockGlow", &UIBattleResultScrollItemData::m_unlockGlow);
    f.method("onClick", &UIBattleResultScrollItemData::onClick);
}

// Heroes lead to the hero window, towers and soldiers to the organize window. Other types give
// None, which a click still passes to onLobby.
eLobbyEnterActivate UIBattleResultScrollItemData::getLobbyEnterActivate(eEntity entityType) {
    if (entityType == eEntity::Hero)
        return eLobbyEnterActivate::OpenHeroWindow;
    const bool isInLineUp = entityType == eEntity::Tower || entityType == eEntity::Soldier;
    return isInLineUp ? eLobbyEnterActivate::OpenOrganizeWindow : eLobbyEnterActivate::None;
}

void UIBattleResultScrollItemData::showItem(int itemId, int count) {
    initialize(itemId, count);
    m_itemCount = count;
    // Clears what showUnlock sets, so that a cell used for an unlock before can be doubled as a
    // reward and ignores clicks.
    m_isUnlock = false;
    m_unlockGlow->setActive(false);
}

void UIBattleResultScrollItemData::showUnlock(const StageUnlockData& unlock, Ref<UIBattleResultWindow> window) {
    icon()->sprite = GameResourceHelper::getInstance()->getSprite(unlock.spriteId);
    bg()->sprite = GameResourceHelper::getInstance()->getGradeBg(eGrade::Normal);
    setCount(StringHelper::get("unlock"));
    setActiveGrade(false);
    m_unlockGlow->setActive(true);
    m_isUnlock = true;
    m_lobbyEnterActivate = getLobbyEnterActivate(unlock.entityType);
    m_window = window;
}

void UIBattleResultScrollItemData::setDoubleCount() {
    // Unlock cells show a word in place of a number, so they are skipped. The stored count grows
    // too: 30 becomes 60, and a second call would give 120.
    if (!m_isUnlock)
        setCount(m_itemCount *= 2);
}

void UIBattleResultScrollItemData::onClick() {
    if (m_isUnlock)
        m_window->onLobby(m_lobbyEnterActivate);
}

void UIBattleResultScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(scrollView, data, itemIndex);
    const auto& cell = data.as<Data>();
    if (cell.unlock)
        m_data->showUnlock(*cell.unlock, cell.window);
    else
        m_data->showItem(cell.item.id, cell.item.count);
}

void UIBattleResultScrollView::initialize(const BaseData& data) {
    const auto& battle = data.as<Data>();
    m_stageId = battle.stageId;
    m_window = battle.window;

    const auto row = GameTableHelper::instance().findRow(m_stageId, battle.difficulty);
    addReward(tableOf<ItemTable>().getCurrencyRow(eCurrency::Gold)->id(), row->getRewardGold(battle.isSuccess));
    if (!battle.isSuccess)
        return;
    const IdCount drawn = row->getRandRewardItem();
    addRandRewardItem(drawn.id, drawn.count);
    GameLocalDataHelper::getInstance()->requestGetStageStatus([this](std::shared_ptr<LocalStageStatus> status) {
        // With 4 as the last cleared stage, a win in stage 5 announces its unlocks, and a replay
        // of stage 3 does not. This depends on the status still holding the value from before the
        // win.
        if (status->lastClearStageId() < m_stageId)
            announceUnlocks();
    });
}

void UIBattleResultScrollView::addReward(int itemId, int count) {
    UIBattleResultScrollItem::Data cell;
    cell.item = {itemId, count};
    addItem(cell);
    // Unlock cells bypass this list, so it holds rewards alone.
    m_rewardItems.push_back({itemId, count});
}

void UIBattleResultScrollView::addRandRewardItem(int itemId, int count) {
    m_randRewardItemId = itemId;
    m_randRewardItemCount = count;
    // Item id 0 means that nothing was drawn: it is recorded but gets no cell.
    if (itemId != 0)
        addReward(itemId, count);
}

void UIBattleResultScrollView::announceUnlocks() {
    const auto unlocks = GameTableHelper::instance().getStageUnlockDatas(m_stageId);
    if (unlocks.empty())
        return openReviewBox();

    for (const StageUnlockData& unlock : unlocks) {
        UIBattleResultScrollItem::Data cell;
        cell.unlock = unlock;
        cell.window = m_window;
        addItem(cell);
    }
    const auto data = GameUIHelper::makeWindowData<UIEntityUnlockWindowData>(
        eResource::UIEntityUnlockWindow, eUILayer::Top, UIWindowData::eInactiveCurrent::None);
    data->stageUnlockDatas = unlocks;
    data->destroyCallback = boundTo(this, [this] { openReviewBox(); });
    GameUIHelper::getInstance()->openGameWindow(data);
}

void UIBattleResultScrollView::openReviewBox() const {
    if (GameSettings::instance()->common().reviewStageId != m_stageId || PrefsHelper::getBool(PrefsKey::ShowReviewBox))
        return;
    // Stored as the box opens, so it is not offered again, whatever the player does with it.
    PrefsHelper::setBool(PrefsKey::ShowReviewBox, true);
    GameUIHelper::getInstance()->openGameWindow(
        GameUIHelper::makeWindowData(eResource::UIReviewBox, eUILayer::Top, UIWindowData::eInactiveCurrent::None));
}

} // namespace Game
