/*
 * Puts windows on the navigation's stack and takes them off again. A request is either pushed at
 * once, reusing a live window object or instantiating the template, or only recorded at the back.
 * Disposing removes the record first, then resumes the new head, and tells the listener last.
 */
#include "zelnor/ui/window/UIWindowHelper.h"

#include "zelnor/ui/window/WidgetTemplate.h"

namespace Zelnor {

Ref<UIWindow> UIWindowHelper::openWindow(const std::shared_ptr<UIWindowData>& data) {
    setMsgBoxRename(*data);
    Ref<UIWindow> window;
    // On an empty stack a Last request opens at once too. One that is only recorded leaves the
    // returned reference empty.
    if (data->addPosition == UIWindowData::eAddPosition::First || m_navigation.isEmptyShowData())
        window = push(data);
    else
        m_navigation.addLast(data);
    callIfSet(UICallback(m_openCallback));
    return window;
}

Ref<UIWindow> UIWindowHelper::push(const std::shared_ptr<UIWindowData>& data) {
    Ref<UIWindow> window = get(data->name);
    // Looked up before anything changes, so a failed load leaves the current window unsuspended.
    const Asset<Template> source = window ? nullptr : findWidgetTemplate<UIWindow>(*data);
    if (!window && !source)
        return {};

    // Has to be read before addFirst, which makes the new record the current one.
    const Ref<UIWindow> current = getCurrent();
    if (current)
        current->suspend();
    if (data->inactiveCurrent == UIWindowData::eInactiveCurrent::Lazy)
        data->lazyInactiveWindow = current;
    m_navigation.addFirst(data);
    if (window) {
        window->resume(*data);
        return window;
    }

    window = source->instantiate()->get<UIWindow>();
    window->setParent(data->parent.value_or(nullptr), data->setParentOption);
    // Registered before initialize and open, so that a lookup by name from inside them finds the
    // window.
    m_navigation.addInstance(data->name, window);
    window->object().setName(data->name);
    window->initialize(*data);
    window->open();
    return window;
}

void UIWindowHelper::setMsgBoxRename(UIWindowData& data) {
    // The name is the key for records and objects, so the suffix gives each message box its own
    // entry. The caller's record is changed in place.
    if (data.isMsgBox)
        data.name = formatText("{0}_{1}", data.name, m_uuid.make());
}

bool UIWindowHelper::isCurrent(const std::string& name) const {
    return !m_navigation.isEmptyShowData() && m_navigation.getCurrentName() == name;
}

void UIWindowHelper::dispose(const std::string& name) {
    m_navigation.dispose(name);
    m_navigation.resume();
    callIfSet(UICallback(m_disposeCallback));
}

void UIWindowHelper::disposeCurrent() {
    if (!m_navigation.isEmptyShowData())
        dispose(m_navigation.getCurrentName());
}

void UIWindowHelper::closeCurrent(float delay) {
    if (!m_navigation.isEmptyShowData())
        close(m_navigation.getCurrentName(), delay);
}

void UIWindowHelper::closeUntilTarget(const std::string& name) {
    // A name that is not in the stack empties it entirely.
    while (!m_navigation.isEmptyShowData() && !isCurrent(name))
        disposeCurrent();
}

} // namespace Zelnor
