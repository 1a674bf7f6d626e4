#pragma once

#include "engine/ui/Label.h"
#include "game/common/ProgressEnums.h"
#include "game/ui/common/window/LobbyWindowLinks.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "game/ui/lobby/mission/UIMissionAdditionalReward.h"
#include "game/ui/lobby/mission/UIMissionScrollView.h"
#include "zelnor/ui/tab/UITab.h"
#include "zelnor/ui/tab/UITabContent.h"

namespace Game {

// The mission window's tabs, of which all but the season pass are locked at first.
class UIMissionTab : public UITab {
public:
    using eTab = eMissionTab;

    struct Data : BaseData {
        eTab tab = eTab::DailyMission;
    };
    struct LockMission {
        static void describe(Fields<LockMission>& f) {
            f("rootObject", &LockMission::rootObject)("unlockStage", &LockMission::unlockStage);
        }

        Ref<Object> rootObject;
        Ref<Label> unlockStage;
    };

    static void describe(Fields<UIMissionTab>& f) { f("m_lockMission", &UIMissionTab::m_lockMission); }

    void initialize(const BaseData& data) override;

private:
    void setLock(bool isLock, int unlockStageId) const;

    LockMission m_lockMission;
};

// One class of missions, read when its tab is first shown.
class UIMissionTabContent : public UITabContent {
public:
    static void describe(Fields<UIMissionTabContent>& f);

    void select() override;

private:
    eMissionClass m_missionClass = eMissionClass::Daily;
    // The account missions have none.
    Ref<UIMissionAdditionalReward> m_additionalReward;
    Ref<UIMissionScrollView> m_scrollView;
    bool m_isInitialized = false;
};

// The daily, weekly and account missions, and the season pass.
class UIMissionWindow : public UIGameWindow {
public:
    static void describe(Fields<UIMissionWindow>& f) { f("m_tab", &UIMissionWindow::m_tab); }

    void onCreated() override;
    void initialize(const UIWidgetData& data) override;

private:
    void onSetTab(UIMissionTab::eTab tab) { m_tab->selectTab(tab); }

    Ref<UIMissionTab> m_tab;
};

} // namespace Game
