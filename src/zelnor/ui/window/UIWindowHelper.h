#pragma once

#include "zelnor/common/UUID.h"
#include "zelnor/ui/window/UIWindowNavigation.h"

namespace Zelnor {

// Opens and closes the windows of the stack. UIHelper chooses their layer and parent first.
class UIWindowHelper {
public:
    virtual ~UIWindowHelper() = default;
    virtual void Dispose() { m_navigation.Dispose(); }

    // A window whose object exists is only resumed. When its template cannot be loaded the stack stays as it was.
    template <class T = UIWindow>
    Ref<T> open(const std::shared_ptr<UIWindowData>& data) {
        return openWindow(data).as<T>();
    }
    template <class T = UIWindow>
    Ref<T> get(const std::string& name) const {
        return m_navigation.findInstance<T>(name);
    }
    template <class T = UIWindow>
    Ref<T> getCurrent() const {
        return get<T>(m_navigation.getCurrentName());
    }
    bool isCurrent(const std::string& name) const;
    bool isCurrentMsgBox() const { return m_navigation.isCurrentMsgBox(); }
    // True for a hidden one too.
    bool isOpen(const std::string& name) const { return m_navigation.existInstance(name); }
    int instanceCount() const { return m_navigation.instanceCount(); }

    void dispose(const std::string& name);
    void disposeCurrent();
    void close(const std::string& name, float delay) { m_navigation.onClose(name, delay); }
    void closeCurrent(float delay);
    void closeUntilTarget(const std::string& name);
    void closeAll() { m_navigation.closeAll(); }
    bool back() { return m_navigation.back(); }

    UICallback& openCallback() { return m_openCallback; }
    UICallback& disposeCallback() { return m_disposeCallback; }

private:
    Ref<UIWindow> openWindow(const std::shared_ptr<UIWindowData>& data);
    Ref<UIWindow> push(const std::shared_ptr<UIWindowData>& data);
    void setMsgBoxRename(UIWindowData& data);

    UIWindowNavigation m_navigation;
    UUID m_uuid;
    UICallback m_openCallback;
    UICallback m_disposeCallback;
};

} // namespace Zelnor
