/*
 * Puts one front before the window, panel and hud helpers and the message table. Most calls simply
 * forward, so they need onCreated to have built the helpers, and opening something without a
 * parent of its own also needs the canvases from initCanvas. A subclass can swap the helpers
 * through the create methods, and add its own scene setup, back key handling and pause box.
 */
#pragma once

#include "engine/ui/PointerRelay.h"
#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/ui/core/UICanvasGroup.h"
#include "zelnor/ui/hud/UIHudHelper.h"
#include "zelnor/ui/window/UIMsgBox.h"
#include "zelnor/ui/window/UIPanelHelper.h"
#include "zelnor/ui/window/UIWindowHelper.h"

namespace Zelnor {

// The UI's manager: windows, panels, huds and messages, on the canvases of the current scene. It lives for the run,
// and is emptied at every scene change.
class UIHelper : public ComponentSingleton<UIHelper> {
public:
    struct Root {
        Ref<Canvas> canvas;
        std::vector<Ref<Object>> safeAreas;
        // The index of the last safe area. It is 0 both for one area and for none, so check
        // safeAreas to tell them apart.
        int lastLayer = 0;
    };

    static void setParent(Ref<Object> parent, Ref<Object> child, SetParentOption option);
    static void setFullScreen(Object& object) { object.addRect().stretchOverParent(); }
    static Root findRoot(std::string_view tag);
    static Subscription addEventTrigger(PointerRelay& trigger, ePointerEvent eventId, std::function<void()> listener);
    // Overwrites the caller's own Subscription with an empty one, so pass the variable that holds
    // it, not a copy.
    static void removeEventTrigger(Subscription& entry) { entry = {}; }

    void onCreated() override;
    void onAppPause(bool isPaused) override;
    virtual void Dispose();

    // Call it for each scene before opening windows or panels there, since place takes its default
    // parents from this group.
    void initCanvas(const UICanvasGroup& canvasGroup);
    virtual void initScene() {}
    // Refers to the helper's own copy, whose contents the next initCanvas replaces.
    const UICanvasGroup& canvasGroup() const { return m_canvasGroup; }
    Ref<Camera> uiCamera() const { return m_uiCamera; }
    UIHudHelper& hudHelper() const { return *m_hudHelper; }

    // Null when nothing was opened.
    template <class T = UIWindow>
    Ref<T> openWindow(const std::shared_ptr<UIWindowData>& data) {
        // place writes into the shared data before the window opens. Data used a second time
        // therefore keeps the layer and parent from the first opening instead of following the
        // window that is current by then.
        return place(*data) ? m_windowHelper->open<T>(data) : nullptr;
    }
    template <class T = UIWindow>
    Ref<T> getWindow(const std::string& name) const {
        return m_windowHelper->get<T>(name);
    }
    template <class T = UIWindow>
    Ref<T> getCurrentWindow() const {
        return m_windowHelper->getCurrent<T>();
    }
    bool isCurrentWindow(const std::string& name) const { return m_windowHelper->isCurrent(name); }
    bool isCurrentMsgBox() const { return m_windowHelper->isCurrentMsgBox(); }
    bool isOpenWindow(const std::string& name) const { return m_windowHelper->isOpen(name); }
    int windowCount() const { return m_windowHelper->instanceCount(); }
    // Disposing removes a window at once; closing lets it play its animation.
    void disposeWindow(const std::string& name) { m_windowHelper->dispose(name); }
    void disposeCurrentWindow() { m_windowHelper->disposeCurrent(); }
    void closeWindow(const std::string& name, float delay = 0) { m_windowHelper->close(name, delay); }
    void closeCurrentWindow(float delay = 0) { m_windowHelper->closeCurrent(delay); }
    void closeUntilTargetWindow(const std::string& name) { m_windowHelper->closeUntilTarget(name); }
    void closeAllWindow() { m_windowHelper->closeAll(); }
    // False when there is no window to take the back key.
    virtual bool backWindow() { return m_windowHelper->back(); }
    // These outlive the scene: bind them to their owner.
    UICallback& openWindowCallback() { return m_windowHelper->openCallback(); }
    // Both callbacks are returned by reference, so assigning one replaces the earlier callback
    // instead of adding to it.
    UICallback& disposeWindowCallback() { return m_windowHelper->disposeCallback(); }

    template <class T = UIPanel>
    Ref<T> openPanel(const std::shared_ptr<UIPanelData>& data) {
        // A panel without a layer takes that of the current panel, not of the current window.
        return place(*data, getCurrentPanel()) ? m_panelHelper->open<T>(*data) : nullptr;
    }
    template <class T = UIPanel>
    Ref<T> getPanel(const std::string& name) const {
        return m_panelHelper->get<T>(name);
    }
    template <class T = UIPanel>
    Ref<T> getCurrentPanel() const {
        return m_panelHelper->getCurrent<T>();
    }
    bool isOpenPanel(const std::string& name) const { return m_panelHelper->isOpen(name); }
    void closePanel(const std::string& name) { m_panelHelper->close(name); }
    void closeAllPanel() { m_panelHelper->closeAll(); }
    void disposePanel(const std::string& name) { m_panelHelper->dispose(name); }

    // The callbacks go in the order ok, cancel, centre. The two shorter forms below leave empty
    // the ones their type does not use.
    Ref<UIMsgBox> openMsgBox(std::string title, std::string body, UIMsgBox::eType type, std::string resPath,
                             UICallback okCallback, UICallback cancelCallback, UICallback centerCallback);
    Ref<UIMsgBox> openCenterMsgBox(std::string title, std::string body, std::string resPath,
                                   UICallback centerCallback = {});
    Ref<UIMsgBox> openOkCancelMsgBox(std::string title, std::string body, std::string resPath, UICallback okCallback,
                                     UICallback cancelCallback = {});

    void registMessage(IntKey id, UIHelperMsg::Listener callback) { m_msg.regist(id, std::move(callback)); }
    // Takes the listener as well as the id, because several components may each have registered
    // for the same id.
    void unregistMessage(IntKey id, const UIHelperMsg::Listener& callback) { m_msg.unregist(id, callback); }
    // Takes the values, or one Args.
    template <class... Values>
    void sendMessage(IntKey id, const Values&... values) const {
        m_msg.send(id, Args(values...));
    }
    // Gives plain digits, so 12 becomes "12"; a subclass can return readable names instead.
    virtual std::string messageIdToStr(int messageId) const { return std::to_string(messageId); }

    // Reads and resets in one step: once the flag is set, the first call returns true and the next
    // one false.
    bool checkAndClearNotShowPauseFlag() { return std::exchange(isNotShowPauseMsg, false); }

    // Skips the box of the next pause.
    bool isNotShowPauseMsg = false;

protected:
    // Called from onCreated. An override of any of these three must fill its pointer, because
    // Dispose and the forwarding calls use it without a check.
    virtual void createWindowHelper() { m_windowHelper = std::make_unique<UIWindowHelper>(); }
    virtual void createPanelHelper() { m_panelHelper = std::make_unique<UIPanelHelper>(); }
    virtual void createHudHelper() { m_hudHelper = std::make_unique<UIHudHelper>(); }
    // Does nothing here, so a pause shows a box only if a subclass opens one. The skip flag is
    // used up either way.
    virtual void openPauseMsgBox() {}

    // Dispose empties the three helpers but does not release them, so the same objects serve the
    // next scene.
    std::unique_ptr<UIWindowHelper> m_windowHelper;
    std::unique_ptr<UIPanelHelper> m_panelHelper;
    std::unique_ptr<UIHudHelper> m_hudHelper;

private:
    void setCanvasGroup(const UICanvasGroup& canvasGroup);
    void setUICamera();
    // These fill in the layer and the parent, and answer whether that parent exists.
    bool place(UIWindowData& data) const;
    // Handles panels, and also windows that are not message boxes, which the overload above passes
    // on with the current window. The current widget matters only when the data has a negative
    // layer.
    bool place(UIWidgetData& data, Ref<UIWidget> current) const;

    // Dispose leaves this as it is, so it describes the former scene until initCanvas runs again.
    UICanvasGroup m_canvasGroup;
    // Null until setUICamera has found a tagged object with a camera.
    Ref<Camera> m_uiCamera;
    UIHelperMsg m_msg;
};

} // namespace Zelnor
