#pragma once

#include "engine/ui/Label.h"
#include "game/common/ProgressEnums.h"
#include "game/ui/common/window/LobbyWindowLinks.h"
#include "zelnor/ui/button/UIInteractableButton.h"

namespace Game {

// Keeps one of the lobby's buttons shut until a certain stage has been cleared.
class UILobbyLockMenu : public Component {
public:
    static void describe(Fields<UILobbyLockMenu>& f);

    void checkUnlock(int lastClearStageId);

private:
    Ref<Object> m_lock;
    Ref<Label> m_unlockCondition;
    eUnlockContentType m_unlockContentType = eUnlockContentType::None;
    Ref<UIInteractableButton> m_button;
};

// The row of buttons that open the lobby's large windows.
class UILobbyBottomMenu : public Component {
public:
    static void describe(Fields<UILobbyBottomMenu>& f);

    void initialize();

    void onShop();
    void onOrganize();
    void onHero();
    void onMission() { openMissionWindow(eMissionTab::DailyMission); }
    void onSeasonPass() { openMissionWindow(eMissionTab::SeasonPass); }
    void onRanking() { openRankingWindow(); }

private:
    static void openMissionWindow(eMissionTab tab);
    static void openRankingWindow();

    std::vector<Ref<UILobbyLockMenu>> m_lockMenues;
};

} // namespace Game
