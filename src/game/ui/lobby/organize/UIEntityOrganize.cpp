/*
 * Builds a row of line-up cards for one preset and keeps them in step with the local data.
 * initialize makes one card per sit and then sets the preset tab. A change of tab, or a message
 * that a unit of the panel's type was registered or unregistered, leads to requestGetOrganize,
 * whose reply setOrganize spreads over the cards. The cards and the panel's own button both end in
 * openOrganizeWindow.
 */
#include "game/ui/lobby/organize/UIEntityOrganize.h"

#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalOrganize.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIEntityOrganizeItem);
REGISTER_COMPONENT(UISoldierOrganize);
REGISTER_COMPONENT(UITowerOrganize);

void UIEntityOrganizeItem::describe(Fields<UIEntityOrganizeItem>& f) {
    f("m_organizeItemParent", &UIEntityOrganizeItem::m_organizeItemParent);
    f("m_openOrganizeWindowButton", &UIEntityOrganizeItem::m_openOrganizeWindowButton);
    f.method("onOpenOrganizeWindow", &UIEntityOrganizeItem::onOpenOrganizeWindow);
}

// The card works in one of two modes: where units can be unregistered, the button that opens the
// line-up window is hidden. The panel is kept so that a later tap uses the preset shown at that
// moment.
void UIEntityOrganizeItem::initialize(UIEntityOrganize& panel, int sit, eEntity entityType, bool isEnableUnregist) {
    m_entityOrganize = panel;
    m_openOrganizeWindowButton->setActive(!isEnableUnregist);
    UIHelper::setParent(panel.organizeGroup(), object(), SetParentOption::notFullAndReset());
    m_organizeItem = UIOrganizeItem::create(m_organizeItemParent, sit, entityType);
}

void UIEntityOrganizeItem::onOpenOrganizeWindow() {
    m_entityOrganize->openOrganizeWindow(m_organizeItem->id());
}

void UIEntityOrganize::Lock::describe(Fields<Lock>& f) {
    f("unlockContentType", &Lock::unlockContentType)("rootObject", &Lock::rootObject)("desc", &Lock::desc);
}

void UIEntityOrganize::describe(Fields<UIEntityOrganize>& f) {
    using Self = UIEntityOrganize;
    f("m_organizeGroup", &Self::m_organizeGroup)("m_presetTab", &Self::m_presetTab);
    f("m_organizeButton", &Self::m_organizeButton)("m_lock", &Self::m_lock);
    f.method("onSelectPresets", &Self::onSelectPresets);
    f.method("onOrganize", &Self::onOrganize);
}

void UIEntityOrganize::onCreated() {
    registMessage(eUIMessage::RegistOrganizeObject, &UIEntityOrganize::onOrganizeChanged);
    // The unit may have left another preset than this panel's, so it asks rather than clear the card.
    registMessage(eUIMessage::UnregistOrganizeObject, &UIEntityOrganize::onOrganizeChanged);
}

void UIEntityOrganize::initialize(bool isEnableUnregist, int presetTabId,
                                  SelectPresetCallback selectPresetTabCallback) {
    // Both are stored before the tab is set, because setOrganize reads the flag and
    // onSelectPresets the callback.
    m_isEnableUnregist = isEnableUnregist;
    m_selectPresetTabCallback = std::move(selectPresetTabCallback);
    if (m_organizeButton)
        m_organizeButton->setActive(!isEnableUnregist);
    // Cards are appended in sit order, so the index in m_organizeItems is the sit, which
    // setOrganize relies on. Nothing empties the list first: one call per panel keeps it at one
    // card per sit. The cards exist before the tab is set, so a preset that arrives has cards to
    // fill.
    for (int sit = 0; sit < Define::MAX_ORGANIZE_COUNT; ++sit) {
        const auto item =
            GameResourceHelper::getInstance()->instantiate<UIEntityOrganizeItem>(eResource::UIEntityOrganizeItem);
        item->initialize(*this, sit, entityType(), isEnableUnregist);
        m_organizeItems.push_back(item);
    }
    m_presetTab->initialize({});
    m_presetTab->setTab(presetTabId);
    // checkLock uses the lock object and the button without testing them, so it runs only when the
    // template has both. The description label is then needed too.
    if (m_lock.rootObject && m_organizeButton)
        checkLock();
}

void UIEntityOrganize::checkLock() {
    // The reply works on this panel, which must still exist when it arrives. The stage id is read
    // only for locked content, to name the stage that has to be cleared.
    GameLocalDataHelper::getInstance()->requestGetIsContentLock(
        m_lock.unlockContentType, [this](bool isLock, int unlockStageId) {
            m_lock.rootObject->setActive(isLock);
            m_organizeButton->setInteractable(!isLock);
            if (isLock)
                m_lock.desc->text = StringHelper::get("unlock_clear_stage", rowOf<StageRow>(unlockStageId)->getName());
        });
}

// Replace mode ends first, then the selected unit is emptied, and then the new preset is read. The
// requests take the preset from m_presetTab, not from tabId, so the tab must already hold its new
// selection here. The callback gets an index: tab 1 gives 0.
void UIEntityOrganize::onSelectPresets(int tabId) {
    sendMessage(eUIMessage::SetReplaceOrganizeObjectStatus, false);
    sendMessage(eUIMessage::SetEmptyOrganizeObject, entityType());
    requestGetOrganize();
    if (m_selectPresetTabCallback)
        m_selectPresetTabCallback(entityType(), tabId - 1);
}

// Soldier and tower changes come under the same messages, so the type is compared first: a change
// to soldiers leaves a tower panel alone. The whole preset is read again instead of patching one
// card.
void UIEntityOrganize::onOrganizeChanged(eEntity changedType) {
    if (changedType == entityType())
        requestGetOrganize();
}

void UIEntityOrganize::requestGetOrganize() {
    GameLocalDataHelper::getInstance()->requestGetOrganize(entityType(), getPresetIndex(),
                                                           [this](const auto& organize) { setOrganize(*organize); });
}

void UIEntityOrganize::setOrganize(const LocalOrganize& organize) {
    const auto status = m_isEnableUnregist ? UIOrganizeItem::eStatus::Unregist : UIOrganizeItem::eStatus::Normal;
    // findId gives 0 for an empty sit. With ids 7, 0, 9, 0 the first and third cards show their
    // units and the other two are cleared.
    for (int sit = 0; const auto& item : m_organizeItems) {
        if (const int id = organize.findId(sit++))
            item->organizeItem().setStatus(status, id);
        else
            item->organizeItem().clear();
    }
}

void UIEntityOrganize::setReplaceBuildingOrganizeObjectStatus(bool isReplace) {
    for (const auto& item : m_organizeItems)
        item->organizeItem().setActiveAllOrganizeEffect(isReplace);
}

// The shown preset goes along as an index, and the window adds 1 to get its tab: tab 3 here is
// sent as 2 and opens as tab 3 there.
void UIEntityOrganize::openOrganizeWindow(int selectId) const {
    GameUIHelper::getInstance()->openEntityOrganizeWindow(entityType(), organizeWindowId(), getPresetIndex(), selectId);
}

} // namespace Game
