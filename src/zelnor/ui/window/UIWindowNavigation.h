#pragma once

#include "zelnor/ui/window/UIWindow.h"

#include <list>
#include <set>

namespace Zelnor {

// The stack of shown windows' records, whose head is the current window, and the window objects that exist. A name may
// stand in the stack more than once.
class UIWindowNavigation {
public:
    using Data = std::shared_ptr<const UIWindowData>;

    void Dispose() { *this = {}; }

    // Empty when there is none.
    std::string getCurrentName() const { return isEmptyShowData() ? "" : m_showDatas.front()->name; }
    bool isCurrentMsgBox() const { return !isEmptyShowData() && m_showDatas.front()->isMsgBox; }
    bool isEmptyShowData() const { return m_showDatas.empty(); }
    Data findShowData(const std::string& name) const;
    bool isExistShowData(const std::string& name) const { return findShowData(name) != nullptr; }
    void addFirst(Data data);
    void addLast(Data data);

    void addInstance(const std::string& name, Ref<UIWindow> window);
    bool existInstance(const std::string& name) const { return static_cast<bool>(findInstance(name)); }
    template <class T = UIWindow>
    Ref<T> findInstance(const std::string& name) const {
        const auto found = m_instances.find(name);
        return found == m_instances.end() ? nullptr : found->second.as<T>();
    }
    int instanceCount() const { return static_cast<int>(m_instances.size()); }
    bool isDontDestroy(const std::string& name) const { return m_dontDestroyes.contains(name); }
    void addDontDestroy(const std::string& name) { m_dontDestroyes.insert(name); }

    void dispose(const std::string& name);
    void resume();
    void onClose(const std::string& name, float delay);
    void closeAll();
    bool back();

private:
    void setInactiveCurrent();

    std::map<std::string, Ref<UIWindow>> m_instances;
    std::list<Data> m_showDatas;
    std::set<std::string> m_dontDestroyes;
};

} // namespace Zelnor
