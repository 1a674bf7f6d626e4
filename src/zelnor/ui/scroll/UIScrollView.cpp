/*
 * Keeps the ordered list of items in step with the objects under the content. Adding gives an item
 * its parent, initializes it and then records it in m_items; removing takes it out of m_items and
 * disposes it, hands it back or parks it in the pool. The order in m_items and the number an item
 * was initialized with are separate, and later changes to the list do not renumber items.
 */
#include "zelnor/ui/scroll/UIScrollView.h"

#include "engine/ui/GridLayout.h"
#include "zelnor/common/Logx.h"

#include <algorithm>

namespace Zelnor {

REGISTER_COMPONENT(UIScrollView);

void UIScrollView::describe(Fields<UIScrollView>& f) {
    f("m_snapBounary", &UIScrollView::m_snapBounary)("m_content", &UIScrollView::m_content);
    f("itemTemplates", &UIScrollView::itemTemplates);
    f("m_horizontalTab", &UIScrollView::m_horizontalTab)("m_VerticalTab", &UIScrollView::m_VerticalTab);
    f.method("onHorizontalValueChanged", &UIScrollView::onHorizontalValueChanged);
    f.method("onVerticalValueChanged", &UIScrollView::onVerticalValueChanged);
}

void UIScrollView::Dispose() {
    UIComponent::Dispose();
    // The routines stop before the items go, since a snap waiting for the end of the frame would
    // look up an item that is no longer there.
    for (const Axis* axis : {&m_horizontal, &m_vertical})
        for (const RoutineHandle& routine : {axis->pendingSnap, axis->snap, axis->sync})
            routine.stop();
    for (const Ref<UIScrollItem>& item : getItemEnumerator())
        item->Dispose();
    m_items.clear();
    m_itemPool.Dispose();
}

void UIScrollView::refresh() {
    // The count is read anew in each pass, so a refresh may change the list without leaving the
    // loop on a stale iterator.
    for (int i = 0; i < itemCount(); ++i)
        m_items[i]->refresh();
}

void UIScrollView::refresh(const BaseData& data) {
    for (int i = 0; i < itemCount(); ++i)
        m_items[i]->refresh(data);
}

Ref<UIScrollItem> UIScrollView::instantiate(int itemTemplateIndex) const {
    // A template slot that was left unset counts as invalid too.
    if (itemTemplateIndex < 0 || itemTemplateIndex >= itemTemplateCount() || !itemTemplates[itemTemplateIndex])
        fail("Invalid item template index {}", itemTemplateIndex);
    return itemTemplates[itemTemplateIndex]->instantiate()->get<UIScrollItem>();
}

void UIScrollView::setParentAndInit(UIScrollItem& item, const ItemData& data, int itemIndex) {
    // The parent comes first, so an override of initialize already finds the item in its place.
    item.setParent(data.parent ? data.parent : content(), SetParentOption::notFullAndReset());
    item.initialize(*this, data, itemIndex);
}

void UIScrollView::addItem(UIScrollItem& item, const ItemData& data) {
    setParentAndInit(item, data, itemCount());
    m_items.emplace_back(item);
}

void UIScrollView::insertItem(UIScrollItem& item, const ItemData& data, int itemIndex) {
    setParentAndInit(item, data, itemIndex);
    item.object().setSiblingIndex(itemIndex);
    // The clamp applies to the list only: among three items, 10 goes to the end and -1 to the
    // front, while the item keeps the number it was given.
    m_items.emplace(m_items.begin() + std::clamp(itemIndex, 0, itemCount()), item);
}

void UIScrollView::setItem(UIScrollItem& item, const ItemData& data, int itemIndex) {
    setParentAndInit(item, data, itemIndex);
    item.object().setSiblingIndex(itemIndex);
    // Only the ref is overwritten. The item that stood here is not disposed; replaceItem does that
    // beforehand.
    m_items.at(itemIndex) = item;
}

void UIScrollView::addFirstItem(UIScrollItem& item, const ItemData& data) {
    addLastItem(item, data);
    // Brings the new last item to the front and keeps the others in order: A, B, X becomes X, A,
    // B. Its itemIndex stays the old count.
    std::rotate(m_items.begin(), m_items.end() - 1, m_items.end());
}

void UIScrollView::addLastItem(UIScrollItem& item, const ItemData& data) {
    item.setParent(content(), SetParentOption::notFullAndNotReset());
    item.initialize(*this, data, itemCount());
    m_items.emplace_back(item);
}

void UIScrollView::resizeItem(int size, int itemTemplateIndex) {
    // A negative size empties the list; without the max, popItem would be asked for index -1.
    while (itemCount() > std::max(size, 0))
        m_itemPool.push(*popItem(itemCount() - 1), object());
    while (itemCount() < size) {
        // Parked items are used up before new ones are made: going from 5 to 2 parks three, and
        // going on to 6 takes those three and makes one.
        const Ref<UIScrollItem> parked = m_itemPool.pop();
        const Ref<UIScrollItem> item = parked ? parked : instantiate(itemTemplateIndex);
        item->setParent(content(), SetParentOption::notFullAndReset());
        m_items.push_back(item);
    }
}

bool UIScrollView::disposeItem(Ref<UIScrollItem> item) {
    // An item of another list is left untouched. One that is found leaves the list before it is
    // disposed.
    if (!item || std::erase(m_items, item) == 0)
        return false;
    item->Dispose();
    return true;
}

Ref<UIScrollItem> UIScrollView::popItem(int itemIndex) {
    const Ref<UIScrollItem> item = m_items.at(itemIndex);
    m_items.erase(m_items.begin() + itemIndex);
    return item;
}

void UIScrollView::reset() {
    // Disposed items leave their parent at once, so the search that follows does not pick them up
    // again.
    Dispose();
    getItemsInContent();
}

Ref<UIScrollItem> UIScrollView::getItem(int itemIndex) const {
    if (itemIndex >= 0 && itemIndex < itemCount())
        return m_items[itemIndex];
    Logx::error("Invalid item index {0}", itemIndex);
    return {};
}

int UIScrollView::getItemIndex(Ref<UIScrollItem> item) const {
    Logx::assertTrue(static_cast<bool>(item), "item is null");
    const auto found = std::ranges::find(m_items, item);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

Vec2 UIScrollView::getItemSizeDelta(int itemTemplateIndex) const {
    Logx::assertTrue(itemTemplateIndex >= 0, "Invalid item template index {0}", itemTemplateIndex);
    if (itemTemplateIndex < 0 || itemTemplateIndex >= itemTemplateCount())
        return Vec2(0);
    return itemTemplates[itemTemplateIndex]->prototype().rect().sizeDelta();
}

int UIScrollView::getGridLayoutItemWidthCount() const {
    const Ref<GridLayout> grid = content()->get<GridLayout>();
    // The fraction is cut off: a width of 520 with cells of 90 and a spacing of 10 gives 5.2, so
    // 5.
    return grid ? static_cast<int>(content()->rect().size().x / (grid->cellSize.x + grid->spacing.x)) : 0;
}

} // namespace Zelnor
