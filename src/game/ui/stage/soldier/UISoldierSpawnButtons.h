/*
 * Declares the component that owns the soldier buttons of a stage. Its owner calls create() once
 * the component exists; after that it is driven by interface messages and by the toggle, and the
 * private handlers pass each change on to every button in the list.
 */
#pragma once

#include "game/server/member/LocalSoldier.h"
#include "game/server/member/LocalStage.h"
#include "zelnor/store/LocalMember.h"
#include "zelnor/ui/button/UIToggleButton.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

class UISoldierSpawnButton;

// The row of the line-up's four buttons.
class UISoldierSpawnButtons : public UIComponent {
public:
    static void describe(Fields<UISoldierSpawnButtons>& f) {
        f("m_statToggleButton", &UISoldierSpawnButtons::m_statToggleButton);
    }

    void onCreated() override;
    void create();
    void showStats(bool isShow);

private:
    void createSoldierSpawnButtons(const LocalStage& stage, const LocalMembers<LocalSoldier>& soldiers);
    void createSoldierSpawnButton(const LocalStage& stage, const LocalMembers<LocalSoldier>& soldiers, int index);
    void initStatToggleButton();
    // The toggle's own state is the only record of whether stats are shown; showStats() writes it
    // back, so toggle and buttons change together.
    void onClickStatToggle() { showStats(!m_statToggleButton->isOn()); }
    void onRefreshEnergy(const LocalItemPtr& energy) { calcEnableSpawnCount(energy->count()); }
    void onSetStagePause(bool isPause);
    void onCompleteSelectCard();
    void calcEnableSpawnCount(std::int64_t energy);

    Ref<UIToggleButton> m_statToggleButton;
    // From left to right.
    std::vector<Ref<UISoldierSpawnButton>> m_sapwnButtons;
};

} // namespace Game
