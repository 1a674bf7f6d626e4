/*
 * Holds three small lobby windows that work independently. One shows an item with its description,
 * one displays a soldier model borrowed from the pool for as long as the window is open, and one
 * requests the AFK mode after a rewarded ad.
 */
#include "game/ui/lobby/window/SmallWindows.h"

#include "game/helper/GamePoolHelper.h"
#include "game/platform/GameAdHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/widget/UIItem.h"
#include "game/ui/common/window/LobbyWindowLinks.h"

namespace Game {

REGISTER_COMPONENT(UIItemDescWindow);
REGISTER_COMPONENT(UIUpgradeTipWindow);
REGISTER_COMPONENT(UIStartAFKNowWindow);

void UIItemDescWindow::describe(Fields<UIItemDescWindow>& f) {
    f("m_item", &UIItemDescWindow::m_item)("m_desc", &UIItemDescWindow::m_desc);
}

void UIItemDescWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    const int itemId = data.as<UIItemDescWindowData>().itemId;
    // The count of 0 is only a filler, as the next call hides the count.
    m_item->initialize(itemId, 0);
    m_item->setActiveCount(false);
    setDesc(itemId);
}

void UIItemDescWindow::setDesc(int itemId) {
    const int descId = rowOf<ItemRow>(itemId)->descId();
    // An id of 0 or less means that the item has no description, so the text lookup is skipped.
    m_desc->text = descId > 0 ? StringHelper::get(descId) : "";
}

void UIUpgradeTipWindow::describe(Fields<UIUpgradeTipWindow>& f) {
    f("m_soldierId", &UIUpgradeTipWindow::m_soldierId)("m_model", &UIUpgradeTipWindow::m_model);
}

void UIUpgradeTipWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    loadSoldierModel();
}

void UIUpgradeTipWindow::onClose() {
    // Gives up the pooled model before the base class closes the window.
    disposeSoldierModel();
    UIGameWindow::onClose();
}

void UIUpgradeTipWindow::loadSoldierModel() {
    // The model arrives through a callback, which keeps it in m_soldierModel so that onClose can
    // dispose of it.
    GamePoolHelper::getInstance()->popSkeletonUiModel(
        m_model, rowOf<SoldierRow>(m_soldierId)->skeletonGraphicId(),
        boundTo(this, [this](Ref<PoolObject> model) { m_soldierModel = model; }));
}

void UIUpgradeTipWindow::disposeSoldierModel() {
    // Does nothing when no model is held, and clears the field so that the same model is not
    // disposed of twice.
    if (const Ref<PoolObject> model = std::exchange(m_soldierModel, {}))
        model->Dispose();
}

void UIStartAFKNowWindow::onAd() {
    // The callback captures nothing from the window, so it does not depend on the window still
    // being there when the ad ends. An ad that reports failure requests nothing.
    GameAdHelper::getInstance()->showReward([](bool isSuccess) {
        if (isSuccess)
            GameLocalDataHelper::getInstance()->requestEnterAFK();
    });
}

} // namespace Game
