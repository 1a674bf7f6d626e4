/*
 * Opens the lobby's large windows from a row of buttons and keeps some of those buttons locked
 * until the player has progressed far enough. The menu fetches the stage status once per
 * initialize call and hands the last cleared stage to its lock entries, each of which compares it
 * with the stage its own content type requires. Missions and the season pass lead to the same
 * window on different tabs.
 */
#include "game/ui/lobby/screen/UILobbyBottomMenu.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalChapter.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/table/lobby/AccountTables.h"
#include "game/ui/common/GameUIHelper.h"

namespace Game {

REGISTER_COMPONENT(UILobbyLockMenu);
REGISTER_COMPONENT(UILobbyBottomMenu);

void UILobbyLockMenu::describe(Fields<UILobbyLockMenu>& f) {
    f("m_lock", &UILobbyLockMenu::m_lock)("m_unlockCondition", &UILobbyLockMenu::m_unlockCondition);
    f("m_unlockContentType", &UILobbyLockMenu::m_unlockContentType)("m_button", &UILobbyLockMenu::m_button);
}

void UILobbyLockMenu::checkUnlock(int lastClearStageId) {
    const int unlockStageId = rowOf<UnlockContentRow>(m_unlockContentType)->stageId();
    // Clearing the unlock stage itself is enough: with unlock stage 12, a last clear of 11 stays
    // locked and 12 opens. The comparison relies on stage ids rising in the order of play.
    const bool isLock = lastClearStageId < unlockStageId;
    m_lock->setActive(isLock);
    m_button->setInteractable(!isLock);
    // The stage name is written only while locked; after unlocking, the label keeps its former
    // text.
    if (isLock)
        m_unlockCondition->text = rowOf<StageRow>(unlockStageId)->getName();
}

void UILobbyBottomMenu::describe(Fields<UILobbyBottomMenu>& f) {
    f("m_lockMenues", &UILobbyBottomMenu::m_lockMenues);
    f.method("onShop", &UILobbyBottomMenu::onShop);
    f.method("onOrganize", &UILobbyBottomMenu::onOrganize);
    f.method("onHero", &UILobbyBottomMenu::onHero);
    f.method("onMission", &UILobbyBottomMenu::onMission);
    f.method("onSeasonPass", &UILobbyBottomMenu::onSeasonPass);
    f.method("onRanking", &UILobbyBottomMenu::onRanking);
}

void UILobbyBottomMenu::initialize() {
    // One answer serves the whole list, so the buttons keep their previous look until it arrives.
    GameLocalDataHelper::getInstance()->requestGetStageStatus([&](const std::shared_ptr<LocalStageStatus>& status) {
        for (const Ref<UILobbyLockMenu>& menu : m_lockMenues)
            menu->checkUnlock(status->lastClearStageId());
    });
}

void UILobbyBottomMenu::onShop() {
    GameUIHelper::getInstance()->openShopWindow(eShop::Draw, UIWindowData::eInactiveCurrent::Immediately);
}

void UILobbyBottomMenu::onOrganize() {
    GameUIHelper::getInstance()->openOrganizeWindow(eEntity::None);
}

void UILobbyBottomMenu::onHero() {
    GameUIHelper::getInstance()->openHeroWindow();
}

void UILobbyBottomMenu::openMissionWindow(eMissionTab tab) {
    const auto data = GameUIHelper::makeWindowData<UIMissionWindowData>(eResource::UIMissionWindow);
    // The tab must be in the data before the window opens, since it is what tells the two entries
    // apart.
    data->tab = tab;
    GameUIHelper::getInstance()->openGameWindow(data);
}

void UILobbyBottomMenu::openRankingWindow() {
    GameUIHelper::getInstance()->openGameWindow(eResource::UIRankingWindow, eUILayer::Medium);
}

} // namespace Game
