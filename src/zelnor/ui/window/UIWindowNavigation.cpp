/*
 * Keeps the list of records and the map of window objects in step. A record is added and removed
 * per showing, while an object is shared by the records of its name and found through it. An
 * object goes with its last record, unless its name is marked to be kept.
 */
#include "zelnor/ui/window/UIWindowNavigation.h"

#include "zelnor/common/Logx.h"

#include <algorithm>

namespace Zelnor {

UIWindowNavigation::Data UIWindowNavigation::findShowData(const std::string& name) const {
    const auto found = std::ranges::find(m_showDatas, name, &UIWindowData::name);
    return found == m_showDatas.end() ? nullptr : *found;
}

void UIWindowNavigation::addFirst(Data data) {
    // Must run before the push, while the front is still the window to hide.
    if (data->inactiveCurrent == UIWindowData::eInactiveCurrent::Immediately)
        setInactiveCurrent();
    // The mark belongs to the name, not the record: it outlasts the record until Dispose resets
    // everything.
    if (data->isDontDestroy)
        addDontDestroy(data->name);
    m_showDatas.push_front(std::move(data));
}

void UIWindowNavigation::addLast(Data data) {
    Logx::trace("addLast showData {0}", data->name);
    m_showDatas.push_back(std::move(data));
}

void UIWindowNavigation::setInactiveCurrent() {
    if (isEmptyShowData())
        return;
    const Ref<UIWindow> current = findInstance(getCurrentName());
    if (!current)
        Logx::error("Failed setInactiveCurrent, currentName {0}", getCurrentName());
    else if (!current->isClosing())
        current->object().setActive(false);
}

void UIWindowNavigation::addInstance(const std::string& name, Ref<UIWindow> window) {
    if (existInstance(name))
        Logx::warn("Already exist instance window");
    else
        m_instances[name] = window;
}

void UIWindowNavigation::dispose(const std::string& name) {
    // Searches from the front, so of several records with one name the topmost goes.
    const auto record = std::ranges::find(m_showDatas, name, &UIWindowData::name);
    if (record == m_showDatas.end())
        return;
    // Held, as `name` may be its own.
    const Data data = *record;
    // Erased before the check below, which would otherwise find this very record. With two records
    // of one name, the first dispose keeps the window and the second destroys it.
    m_showDatas.erase(record);
    const Ref<UIWindow> window = findInstance(name);
    if (window && (isExistShowData(name) || isDontDestroy(name)))
        return window->keep();
    // Unlisted first, so a lookup by name during the window's Dispose no longer finds it.
    m_instances.erase(name);
    if (window)
        window->Dispose();
}

void UIWindowNavigation::resume() {
    if (isEmptyShowData())
        return;
    // Holding the record keeps it alive even if resuming the window changes the stack.
    const Data head = m_showDatas.front();
    if (const Ref<UIWindow> window = findInstance(head->name))
        window->resume(*head);
    else
        Logx::error("Failed window resume, not find {0}", head->name);
}

void UIWindowNavigation::onClose(const std::string& name, float delay) {
    Logx::assertTrue(!name.empty(), "name is null or empty");
    if (const Ref<UIWindow> window = findInstance(name))
        window->onClose(delay);
}

void UIWindowNavigation::closeAll() {
    // Walks a copy, because dispose erases from the list itself. No window is resumed in between.
    for (const Data& data : std::list(m_showDatas))
        dispose(data->name);
}

bool UIWindowNavigation::back() {
    if (isEmptyShowData())
        return false;
    if (const Ref<UIWindow> window = findInstance(getCurrentName()))
        window->back();
    // True means that the stack was not empty, even if the head has no object to go back on.
    return true;
}

} // namespace Zelnor
