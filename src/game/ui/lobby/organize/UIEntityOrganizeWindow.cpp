/*
 * Opens the line-up window and sets up its parts: the preset panel, the selected unit, the
 * collection and its filter tabs. The caller's type, preset and unit travel in the window data,
 * which initialize hands on in a fixed order. After that the parts mostly talk through messages,
 * and the window itself handles filter tabs and replace mode.
 */
#include "game/ui/lobby/organize/UIEntityOrganizeWindow.h"

#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/organize/UIEntityOrganize.h"
#include "game/ui/lobby/organize/UIEntityOrganizeScrollView.h"
#include "game/ui/lobby/organize/UIEntityOrganizeSelectObject.h"

namespace Game {

REGISTER_COMPONENT(UIEntityOrganizeWindow);
REGISTER_COMPONENT(UISoldierOrganizeWindow);

void GameUIHelper::openEntityOrganizeWindow(eEntity entityType, eResource resourceId, int presetIndex, int selectId) {
    const auto data = makeWindowData<UIEntityOrganizeWindowData>(resourceId, eUILayer::Medium, eInactiveCurrent::None);
    data->entityType = entityType;
    data->presetIndex = presetIndex;
    data->selectId = selectId;
    openGameWindow(data);
}

void UIEntityOrganizeWindow::describe(Fields<UIEntityOrganizeWindow>& f) {
    using Self = UIEntityOrganizeWindow;
    f("m_organize", &Self::m_organize)("m_tab", &Self::m_tab);
    f("m_selectObject", &Self::m_selectObject)("m_scrollView", &Self::m_scrollView);
    f.method("onSelectTab", &Self::onSelectTab);
}

void UIEntityOrganizeWindow::onCreated() {
    registMessage(eUIMessage::SetReplaceOrganizeObjectStatus, &UIEntityOrganizeWindow::onSetReplaceStatus);
}

void UIEntityOrganizeWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    // Has to come before the select object is initialized, which takes the flag. The base version
    // does nothing, so upgrades are free only where a subclass says so.
    checkTutorialFreeGold();
    const auto& lineUp = data.as<UIEntityOrganizeWindowData>();
    m_entityType = lineUp.entityType;
    // Cards here can unregister their units. Index 2 becomes tab 3, and with the empty callback a
    // change of preset is reported to no one.
    m_organize->initialize(true, lineUp.presetIndex + 1, {});
    m_selectObject->initialize(m_entityType, m_isTutorialFreeGold);
    m_scrollView->initialize({});
    m_tab->initialize({});
    // Tab 1 is All in both filter enums. The collection is initialized earlier, as its lock marks
    // need the last cleared stage.
    m_tab->setTab(1);
    // Selection comes last, because onSelectTab empties the select object and would wipe it.
    if (lineUp.selectId > 0)
        return sendMessage(eUIMessage::SelectOrganizeObject, m_entityType, lineUp.selectId);
    if (const auto first = m_scrollView->getFirstItem())
        sendMessage(eUIMessage::SelectOrganizeObject, first->first, first->second);
    else
        Logx::error("The {0} list has nothing to select", m_entityType);
}

void UIEntityOrganizeWindow::Dispose() {
    m_selectObject->Dispose();
    UIGameWindow::Dispose();
}

void UIEntityOrganizeWindow::onSelectTab(int tabId) {
    m_scrollView->selectTab(tabId);
    m_selectObject->setEmpty();
    // A replacement in progress ends too, since the unit it was meant for is no longer shown.
    sendMessage(eUIMessage::SetReplaceOrganizeObjectStatus, false);
}

void UIEntityOrganizeWindow::onSetReplaceStatus(bool isReplace) {
    m_organize->setReplaceBuildingOrganizeObjectStatus(isReplace);
}

void UISoldierOrganizeWindow::checkTutorialFreeGold() {
    // Read once as the window is set up; the select object then drops its own copy after the first
    // successful upgrade.
    m_isTutorialFreeGold = UITutorialHelper::isActiveTutorial(eTutorialId::Organize);
}

} // namespace Game
