/*
 * Builds the data records for the game's windows and opens them, along with message boxes, toasts,
 * tooltips and sold-out stamps. Most openers here follow one path: makeWindowData sets the
 * resource, layer and treatment of the current window, the opener adds its own fields, and
 * openGameWindow names the record and passes it to UIHelper. The loaders instead create a widget
 * and parent it directly. The toast is the one widget kept in a field here, so that the next one
 * can replace it.
 */
#include "game/ui/common/GameUIHelper.h"

#include "engine/render/Camera.h"
#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/system/TutorialTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/widget/UIGameToastMsg.h"
#include "game/ui/common/widget/UISoldOut.h"
#include "game/ui/common/window/LobbyWindowLinks.h"
#include "game/ui/common/window/UIOrderCompletedWindow.h"
#include "game/ui/common/window/UIOrderConfirmWindow.h"
#include "game/ui/common/window/UIRestartWindow.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {

REGISTER_COMPONENT(GameUIHelper);

namespace {

// An id without a path in the table gives the fallback string, so callers get no error from here.
std::string pathOf(eResource resourceId) {
    return GameTableHelper::instance().getResourcePath(resourceId).value_or("");
}

} // namespace

void GameUIHelper::Dispose() {
    // The toast reference is let go before the base class disposes of its own state.
    m_toastMsg = {};
    UIHelper::Dispose();
}

// The name has to be the same enumName that openGameWindow gives to isCurrentWindow. If
// UIHeroWindow is current, a second request for it compares that very name and opens nothing; any
// other naming here would break the check.
void GameUIHelper::nameAfter(eResource resourceId, UIWidgetData& data) {
    data.name = enumName(resourceId);
    data.resPath = pathOf(resourceId);
}

// The base class works with resource paths, so the id is turned into one here; the overload below
// supplies the standard box.
Ref<UIMsgBox> GameUIHelper::openOkCancelMsgBox(std::string title, std::string body, eResource resourceId,
                                               UICallback okCallback, UICallback cancelCallback) {
    return UIHelper::openOkCancelMsgBox(std::move(title), std::move(body), pathOf(resourceId), std::move(okCallback),
                                        std::move(cancelCallback));
}

Ref<UIMsgBox> GameUIHelper::openOkCancelMsgBox(std::string title, std::string body, UICallback okCallback,
                                               UICallback cancelCallback) {
    return openOkCancelMsgBox(std::move(title), std::move(body), eResource::UIMsgBox, std::move(okCallback),
                              std::move(cancelCallback));
}

Ref<UIMsgBox> GameUIHelper::openCenterMsgBox(std::string title, std::string body, eResource resourceId,
                                             UICallback centerCallback) {
    return UIHelper::openCenterMsgBox(std::move(title), std::move(body), pathOf(resourceId), std::move(centerCallback));
}

Ref<UIMsgBox> GameUIHelper::openCenterMsgBox(std::string title, std::string body, UICallback centerCallback) {
    return openCenterMsgBox(std::move(title), std::move(body), eResource::UIMsgBox, std::move(centerCallback));
}

// Takes a text code, unlike openCenterMsgBox, which expects finished text. An error that is
// already worded should go there directly.
Ref<UIMsgBox> GameUIHelper::openErrorMsgBox(std::string_view bodyCode, UICallback centerCallback) {
    return openCenterMsgBox(StringHelper::get("common_error"), StringHelper::get(bodyCode), std::move(centerCallback));
}

void GameUIHelper::createToastMsg(std::string_view code) {
    // The field is emptied before the old toast is disposed of, so nothing that runs during
    // Dispose finds a toast in m_toastMsg that is on its way out.
    if (const Ref<UIGameToastMsg> shown = std::exchange(m_toastMsg, {}))
        shown->Dispose();
    // The first callback forgets the toast and the second stores it, so m_toastMsg is set by the
    // callback and not by a return value.
    UIGameToastMsg::create(StringHelper::get(code), boundTo(this, [this] { m_toastMsg = {}; }),
                           boundTo(this, [this](Ref<UIGameToastMsg> toast) { m_toastMsg = toast; }));
}

// The caller fills in the texts, price and callback only. Resource, layer and inactiveCurrent are
// set here and overwrite whatever the record held.
void GameUIHelper::openOrderConfimWindow(const std::shared_ptr<UIOrderConfirmWindowData>& data) {
    data->resourceId = eResource::UIOrderConfirmWindow;
    data->layer = eUILayer::Medium;
    data->inactiveCurrent = eInactiveCurrent::None;
    openGameWindow(data);
}

void GameUIHelper::openOrderCompletedWindow(int itemId, int itemCount, UICallback callback) {
    const auto data = makeWindowData<UIOrderCompletedWindowData>(eResource::UIOrderCompletedWindow, eUILayer::Medium,
                                                                 eInactiveCurrent::None);
    data->itemId = itemId;
    data->itemCount = itemCount;
    // Travels as the window's destroyCallback, so it is tied to the end of the window and not to a
    // button.
    data->destroyCallback = std::move(callback);
    openGameWindow(data);
}

void GameUIHelper::openRestartWindow(bool isLoadTable) {
    const auto data =
        makeWindowData<UIRestartWindowData>(eResource::UIRestartWindow, eUILayer::Medium, eInactiveCurrent::None);
    data->isLoadTable = isLoadTable;
    openGameWindow(data);
}

void GameUIHelper::openHeroWindow() {
    openGameWindow(eResource::UIHeroWindow, eUILayer::Medium);
}

// Builds the record itself because the overload taking an id and a layer would use the default,
// eInactiveCurrent::Immediately, where this window wants None.
void GameUIHelper::openAccountWindow() {
    openGameWindow(makeWindowData(eResource::UIAccountWindow, eUILayer::Medium, eInactiveCurrent::None));
}

void GameUIHelper::openOrganizeWindow(eEntity showOrganizeEntityType) {
    const auto data = makeWindowData<UIOrganizeWindowData>(eResource::UIOrganizeWindow);
    data->showOrganizeEntityType = showOrganizeEntityType;
    openGameWindow(data);
}

// While the shop window is current, openGameWindow returns early and the new record is discarded:
// asking for another shop then does not switch the open window to it.
void GameUIHelper::openShopWindow(eShop shop, eInactiveCurrent inactiveCurrent) {
    const auto data = makeWindowData<UIShopWindowData>(eResource::UIShopWindow, eUILayer::Medium, inactiveCurrent);
    data->shop = shop;
    openGameWindow(data);
}

Ref<UISoldOut> GameUIHelper::loadSoldOut(Ref<Object> parent, bool isPlaySoldOutMotion) {
    const auto soldOut = GameResourceHelper::getInstance()->instantiate<UISoldOut>(eResource::UISoldOut);
    // Uses fullAndReset, whereas the tooltip below is parented with notFullAndReset.
    setParent(parent, soldOut->object(), SetParentOption::fullAndReset());
    // Played after parenting, so the stamp is already in its place when the motion starts.
    if (isPlaySoldOutMotion)
        soldOut->playStamp();
    return soldOut;
}

Ref<UIToolTip> GameUIHelper::loadToolTip(Ref<Object> parent, const UIToolTip::Data& data) {
    const auto toolTip = GameResourceHelper::getInstance()->instantiate<UIToolTip>(eResource::UIToolTip);
    setParent(parent, toolTip->object(), SetParentOption::notFullAndReset());
    toolTip->initialize(data);
    return toolTip;
}

Ref<UIToolTip> GameUIHelper::loadTutorialToolTip(Ref<Object> parent, int tutorialStepId,
                                                 UIToolTip::eArrowAnchor anchor) {
    // The row is looked up only when there is a parent, and the step must then exist in the table.
    // Both a missing parent and a step whose tooltip id is 0 end in the same null return.
    const int toolTipId = parent ? rowOf<TutorialStepRow>(tutorialStepId)->toolTipId() : 0;
    if (toolTipId == 0)
        return {};
    return loadToolTip(parent,
                       {.text = StringHelper::get(toolTipId), .anchor = anchor, .closeType = UIToolTip::eClose::None});
}

void GameUIHelper::worldToCanvasPosition(Ref<Object> uiObject, Vec3 worldPosition) {
    const UICanvas& canvas = canvasGroup().getFirstCanvas();
    // Parenting comes first because it resets the object's placement; done after the conversion,
    // it would undo the position written to the rect.
    setParent(canvas.safeArea(), uiObject, SetParentOption::notFullAndReset());
    // Needs a main camera, which is dereferenced here. The result is written straight into the
    // object's rect, once: an object that should follow a moving point needs a call for each move.
    GraphicHelper::worldToCanvasPosition(*Camera::main(), canvas.rtCanvas(), canvas.rtSafeArea(), worldPosition,
                                         uiObject->rect());
}

} // namespace Game
