#pragma once

#include "engine/core/OrderedMap.h"
#include "zelnor/ui/window/UIPanel.h"

namespace Zelnor {

// The open panels by name. The one opened last is the current one.
class UIPanelHelper {
public:
    virtual ~UIPanelHelper() = default;
    virtual void Dispose() { m_panels.clear(); }

    // A panel that is open already is returned untouched.
    template <class T = UIPanel>
    Ref<T> open(const UIPanelData& data) {
        return openPanel(data).as<T>();
    }
    template <class T = UIPanel>
    Ref<T> get(const std::string& name) const {
        return isExist(name) ? m_panels.at(name).as<T>() : nullptr;
    }
    template <class T = UIPanel>
    Ref<T> getCurrent() const {
        return m_panels.empty() ? nullptr : std::prev(m_panels.end())->second.as<T>();
    }
    bool isExist(const std::string& name) const { return m_panels.contains(name); }
    bool isOpen(const std::string& name) const { return static_cast<bool>(get(name)); }

    void close(const std::string& name);
    void closeAll();
    void dispose(const std::string& name);

private:
    Ref<UIPanel> openPanel(const UIPanelData& data);

    OrderedMap<std::string, Ref<UIPanel>> m_panels;
};

} // namespace Zelnor
