#pragma once

#include "zelnor/ui/core/UIComponent.h"
#include "zelnor/ui/core/UIData.h"

namespace Zelnor {

class UIScrollView;

// The base of what a screen hands to its list: UIScrollView::BaseData.
struct UIScrollViewData : UIData {};

// One row or cell of a list.
class UIScrollItem : public UIComponent {
public:
    struct BaseData : UIData {
        int itemTemplateIndex = 0;
        // Null for the list's content.
        Ref<Object> parent;
    };

    static void describe(Fields<UIScrollItem>& f) { f.method("onClick", &UIScrollItem::onClick); }

    // Takes its object out of the list's layout at once, and destroys it.
    void Dispose() override;

    // A subclass reads its own record with data.as<T>().
    virtual void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex);
    virtual void onClick() {}
    virtual void refresh() {}
    virtual void refresh(const UIScrollViewData&) {}

    Ref<UIScrollView> scrollView() const { return m_scrollView; }
    int templateIndex() const { return m_templateIndex; }
    // As it was given: not renumbered when other items come and go.
    int itemIndex() const { return m_itemIndex; }

private:
    Ref<UIScrollView> m_scrollView;
    int m_templateIndex = 0;
    int m_itemIndex = 0;
};

// Several items shown as one row, for a subclass to fill.
class UIScrollItemGroup : public UIScrollItem {
public:
    void Dispose() override;

    int itemGroupIndex() const { return m_itemGroupIndex; }
    const std::vector<Ref<UIScrollItem>>& items() const { return m_items; }

protected:
    std::vector<Ref<UIScrollItem>> m_items;
    int m_itemGroupIndex = 0;
};

// The items that one list has parked for reuse, the last parked first.
class UIScrollItemPool {
public:
    void Dispose();

    // Hides it under a holder beside the list.
    void push(UIScrollItem& item, const Object& scrollView);
    // Null when there is none.
    Ref<UIScrollItem> pop();

private:
    Ref<Object> m_poolParent;
    std::vector<Ref<UIScrollItem>> m_scrollItems;
};

} // namespace Zelnor
