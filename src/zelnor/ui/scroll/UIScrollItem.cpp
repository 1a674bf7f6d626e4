/*
 * Governs how list items end or wait: disposing takes an item out of the hierarchy and destroys
 * it, while the pool hides it under a holder for a later pop. A group disposes its members before
 * itself. A popped item is active but still under the holder, so the caller must give it a parent.
 */
#include "zelnor/ui/scroll/UIScrollItem.h"

#include "zelnor/ui/scroll/UIScrollView.h"

namespace Zelnor {

REGISTER_COMPONENT(UIScrollItem);
REGISTER_COMPONENT(UIScrollItemGroup);

namespace {

void disposeAll(std::vector<Ref<UIScrollItem>>& items) {
    // The list is emptied before the first Dispose, so code reached from there finds no
    // half-disposed entries. Empty refs are skipped.
    for (const Ref<UIScrollItem>& item : std::exchange(items, {}))
        if (item)
            item->Dispose();
}

} // namespace

void UIScrollItem::Dispose() {
    UIComponent::Dispose();
    object().setActive(false);
    object().setParent(nullptr);
    object().destroy();
}

void UIScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    m_scrollView = scrollView;
    m_templateIndex = data.itemTemplateIndex;
    m_itemIndex = itemIndex;
}

void UIScrollItemGroup::Dispose() {
    disposeAll(m_items);
    UIScrollItem::Dispose();
}

void UIScrollItemPool::Dispose() {
    disposeAll(m_scrollItems);
}

void UIScrollItemPool::push(UIScrollItem& item, const Object& scrollView) {
    // Made at the first push, so a list that parks nothing has no holder.
    if (!m_poolParent)
        m_poolParent = Object::create("ScrollItemPool", scrollView.parent());
    item.object().setActive(false);
    item.object().setParent(m_poolParent, false);
    m_scrollItems.emplace_back(item);
}

Ref<UIScrollItem> UIScrollItemPool::pop() {
    if (m_scrollItems.empty())
        return {};
    const Ref<UIScrollItem> item = m_scrollItems.back();
    m_scrollItems.pop_back();
    item->object().setActive(true);
    return item;
}

} // namespace Zelnor
