#pragma once

#include "zelnor/ui/core/ControlEvent.h"
#include "zelnor/ui/tab/UITabItem.h"

namespace Zelnor {

// A bar of tab items by id, of which one is selected.
class UITab : public UIComponent {
public:
    using BaseData = UITabData;
    // The id, and whether this is the first selection. A template's handler asks isFirstSetTab() for the second.
    using ClickEvent = ControlEvent<int, bool>;
    using Items = OrderedMap<int, Ref<UITabItem>>;

    static void describe(Fields<UITab>& f) {
        f("m_itemParent", &UITab::m_itemParent)("m_clickEvent", &UITab::m_clickEvent);
    }

    void Dispose() override;

    // Collects the items and shows all their contents, until the first selection.
    virtual void initialize(const BaseData& data);
    // These four go on to every item.
    virtual void resume(const BaseData& data);
    virtual void refresh(const BaseData& data);
    virtual void refresh(const std::shared_ptr<LocalItem>& item);
    virtual void change(const std::shared_ptr<LocalItem>& oldItem, const std::shared_ptr<LocalItem>& newItem);

    // As a click does: raises the event when the selection changes.
    virtual void setTab(IntKey tabItemId);
    // Without the event. False when nothing changed.
    bool selectTab(IntKey tabItemId);
    // -1 before the first selection.
    int selectTabItemId() const { return m_selectTabItemId; }
    bool isFirstSetTab() const { return m_isFirstSetTab; }

    bool existTabItem(IntKey tabItemId) const { return m_items.contains(tabItemId); }
    template <class T = UITabItem>
    Ref<T> getTabItem(IntKey tabItemId) const {
        return existTabItem(tabItemId) ? m_items.at(tabItemId).as<T>() : nullptr;
    }
    // A snapshot.
    Items getItemEnumerator() const { return m_items; }

    ClickEvent m_clickEvent;

private:
    Ref<Object> m_itemParent;
    Items m_items;
    int m_selectTabItemId = -1;
    bool m_isFirstSetTab = true;
};

} // namespace Zelnor
