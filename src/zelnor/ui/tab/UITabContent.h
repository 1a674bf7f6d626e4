#pragma once

#include "zelnor/ui/core/UIComponent.h"
#include "zelnor/ui/core/UIData.h"

namespace Zelnor {

class LocalItem;

// The base of what a screen hands to its tabs and their contents: UITab::BaseData.
struct UITabData : UIData {};

// The panel that is shown while its tab is selected. The hooks are for the game's contents.
class UITabContent : public UIComponent {
public:
    virtual void initialize(int tabId, const UITabData& data);
    virtual void select() {}
    virtual void unselect() {}
    virtual void resume(int /*selectTabItemId*/, const UITabData&) {}
    virtual void refresh(const UITabData&) {}
    virtual void refresh(const std::shared_ptr<LocalItem>&) {}
    virtual void change(const std::shared_ptr<LocalItem>& /*oldItem*/, const std::shared_ptr<LocalItem>& /*newItem*/) {}

    int tabId() const { return m_tabId; }

private:
    int m_tabId = 0;
};

} // namespace Zelnor
