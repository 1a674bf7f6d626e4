/*
 * Opens the mission window on a requested tab, locks tabs while missions are not yet unlocked, and
 * loads a tab's content when it is first selected. The window passes the starting tab to
 * UIMissionTab, which selects it and then asks whether missions are locked. Each content requests
 * its own mission class and fills the bonus strip and the list from the reply. A
 * SetMissionWindowTab message, such as the one a mission entry sends, changes the tab later.
 */
#include "game/ui/lobby/mission/UIMissionWindow.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/MissionPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/text/StringHelper.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/eUIMessage.h"

namespace Game {

REGISTER_COMPONENT(UIMissionWindow);
REGISTER_COMPONENT(UIMissionTab);
REGISTER_COMPONENT(UIMissionTabContent);

void UIMissionWindow::onCreated() {
    registMessage(eUIMessage::SetMissionWindowTab, &UIMissionWindow::onSetTab);
}

void UIMissionWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    UIMissionTab::Data tab;
    tab.tab = data.as<UIMissionWindowData>().tab;
    m_tab->initialize(tab);
}

void UIMissionTab::initialize(const BaseData& data) {
    UITab::initialize(data);
    setTab(data.as<Data>().tab);
    GameLocalDataHelper::getInstance()->requestGetIsContentLock(eUnlockContentType::Mission,
                                                                std::bind_front(&UIMissionTab::setLock, this));
}

// unlockStageId is read only when isLock is true. Locking disables the tab items but does not
// change which tab is selected.
void UIMissionTab::setLock(bool isLock, int unlockStageId) const {
    m_lockMission.rootObject->setActive(isLock);
    if (!isLock)
        return;
    for (const eTab tab : {eTab::DailyMission, eTab::WeeklyMission, eTab::AccountMission})
        getTabItem(tab)->setInteractable(false);
    m_lockMission.unlockStage->text =
        StringHelper::get("unlock_clear_stage", rowOf<StageRow>(unlockStageId)->getName());
}

void UIMissionTabContent::describe(Fields<UIMissionTabContent>& f) {
    using Self = UIMissionTabContent;
    f("m_missionClass", &Self::m_missionClass)("m_additionalReward", &Self::m_additionalReward);
    f("m_scrollView", &Self::m_scrollView);
}

void UIMissionTabContent::select() {
    // exchange returns the old flag, so the first call goes on and later ones stop here. The flag
    // is set before the request, so selecting the tab again while the reply is pending sends no
    // second one.
    if (std::exchange(m_isInitialized, true))
        return;
    GameLocalDataHelper::getInstance()->request(
        Req_GetMissions{.missionClass = m_missionClass}, [this](const auto& res) {
            if (!res.isSuccess())
                return;
            if (m_additionalReward)
                m_additionalReward->initialize(res.missions->additionalMissionReward(), res.missions->getClearCount(),
                                               m_missionClass);
            UIMissionScrollView::Data list;
            list.missions = res.missions;
            m_scrollView->initialize(list);
        });
    // The early return above limits this check to the first selection.
    if (m_missionClass == eMissionClass::Daily)
        UITutorialHelper::check({eTutorialId::Mission});
}

} // namespace Game
