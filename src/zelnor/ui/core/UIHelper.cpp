/*
 * Connects windows, panels and messages with the canvases of a scene. onCreated builds the
 * helpers, and initCanvas then brings in the scene's canvases and picks a camera. Windows and
 * panels are opened through place, which settles their layer and parent or refuses. Message boxes
 * are windows with preset data that place puts on a canvas of their own.
 */
#include "zelnor/ui/core/UIHelper.h"

#include "engine/scene/World.h"

namespace Zelnor {

REGISTER_COMPONENT(UIHelper);

void UIHelper::setParent(Ref<Object> parent, Ref<Object> child, SetParentOption option) {
    // The move comes first because the resets below write local values, which are measured from
    // the new parent.
    child->setParent(parent);
    if (option.resetLocalPosition)
        child->setLocalPosition(Vec3(0));
    if (option.resetLocalScale)
        child->setLocalScale(Vec3(1));
    if (option.resetLocalRotation)
        child->setLocalEulerAngles(Vec3(0));
    if (option.isFullScreen)
        setFullScreen(*child);
}

UIHelper::Root UIHelper::findRoot(std::string_view tag) {
    Root root;
    const Ref<Object> tagged = service<World>().findByTag(tag);
    if (!tagged) {
        Logx::warn("Failed find tag {0} object", tag);
        return root;
    }
    root.canvas = tagged->get<Canvas>();
    for (const Ref<SafeArea>& safeArea : tagged->getAllInChildren<SafeArea>()) {
        // Taken before the append, so it is the index of the entry about to be added: three safe
        // areas leave it at 2.
        root.lastLayer = static_cast<int>(root.safeAreas.size());
        root.safeAreas.emplace_back(safeArea->object());
    }
    return root;
}

Subscription UIHelper::addEventTrigger(PointerRelay& trigger, ePointerEvent eventId, std::function<void()> listener) {
    return trigger.subscribe(eventId, [listener = std::move(listener)](const PointerEvent&) { listener(); });
}

void UIHelper::onCreated() {
    ComponentSingleton::onCreated();
    createWindowHelper();
    createPanelHelper();
    createHudHelper();
}

void UIHelper::onAppPause(bool isPaused) {
    // The order of the test matters: a resume stops at isPaused and leaves the skip flag set for
    // the next real pause.
    if (isPaused && !checkAndClearNotShowPauseFlag())
        openPauseMsgBox();
}

void UIHelper::Dispose() {
    m_msg.Dispose();
    m_windowHelper->Dispose();
    m_panelHelper->Dispose();
    m_hudHelper->Dispose();
}

void UIHelper::initCanvas(const UICanvasGroup& canvasGroup) {
    setCanvasGroup(canvasGroup);
    setUICamera();
}

void UIHelper::setCanvasGroup(const UICanvasGroup& canvasGroup) {
    // Copied first, so that initialize fills the caches of the helper's own copy and leaves the
    // caller's group untouched.
    m_canvasGroup = canvasGroup;
    m_canvasGroup.initialize();
}

void UIHelper::setUICamera() {
    Ref<Object> tagged = service<World>().findByTag("UICamera");
    if (!tagged)
        tagged = service<World>().findByTag("MainCamera");
    // When neither tag is found, the previous camera reference stays.
    if (tagged)
        m_uiCamera = tagged->get<Camera>();
}

bool UIHelper::place(UIWindowData& data) const {
    if (!data.isMsgBox)
        return place(data, getCurrentWindow());
    // Replaces a parent the caller may have set, unlike the path for other windows.
    data.parent = m_canvasGroup.getMsgBoxSafeArea();
    return static_cast<bool>(*data.parent);
}

bool UIHelper::place(UIWidgetData& data, Ref<UIWidget> current) const {
    // A negative layer means that of the current widget: -1 becomes 2 if the current one is on
    // layer 2. With no current widget it stays -1, and getSafeArea falls back to the first canvas
    // in the list if none has that layer.
    if (data.layer < 0 && current)
        data.layer = current->layer();
    // Two separate questions: here, whether a parent was given at all; below, whether it refers to
    // an object. A given but null parent is not replaced, and makes the opening fail.
    if (!data.parent)
        data.parent = m_canvasGroup.getSafeArea(data.layer);
    return static_cast<bool>(*data.parent);
}

Ref<UIMsgBox> UIHelper::openMsgBox(std::string title, std::string body, UIMsgBox::eType type, std::string resPath,
                                   UICallback okCallback, UICallback cancelCallback, UICallback centerCallback) {
    const auto data = std::make_shared<UIMsgBoxData>();
    // All boxes opened here share this name, so the name alone cannot tell two of them apart.
    data->name = "UIMsgBox";
    data->resPath = std::move(resPath);
    // Set here because place fills in just the parent for a message box, not the layer.
    data->layer = m_canvasGroup.getMsgBoxLayer();
    data->inactiveCurrent = UIWindowData::eInactiveCurrent::None;
    data->isMsgBox = true;
    data->title = std::move(title);
    data->body = std::move(body);
    data->type = type;
    data->okCallback = std::move(okCallback);
    data->cancelCallback = std::move(cancelCallback);
    data->centerCallback = std::move(centerCallback);
    return openWindow<UIMsgBox>(data);
}

Ref<UIMsgBox> UIHelper::openCenterMsgBox(std::string title, std::string body, std::string resPath,
                                         UICallback centerCallback) {
    return openMsgBox(std::move(title), std::move(body), UIMsgBox::eType::Center, std::move(resPath), {}, {},
                      std::move(centerCallback));
}

Ref<UIMsgBox> UIHelper::openOkCancelMsgBox(std::string title, std::string body, std::string resPath,
                                           UICallback okCallback, UICallback cancelCallback) {
    return openMsgBox(std::move(title), std::move(body), UIMsgBox::eType::OkCancel, std::move(resPath),
                      std::move(okCallback), std::move(cancelCallback), {});
}

} // namespace Zelnor
