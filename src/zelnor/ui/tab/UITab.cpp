#include "zelnor/ui/tab/UITab.h"

#include "zelnor/common/Logx.h"

namespace Zelnor {

REGISTER_COMPONENT(UITab);

void UITab::Dispose() {
    for (const auto& [id, item] : getItemEnumerator())
        item->Dispose();
    UIComponent::Dispose();
}

void UITab::initialize(const BaseData& data) {
    m_isFirstSetTab = true;
    m_items.clear();
    for (const Ref<UITabItem>& item : (m_itemParent ? *m_itemParent : object()).getAllInChildren<UITabItem>(true)) {
        item->initialize(*this, data);
        Logx::assertTrue(m_items.insert(item->id(), item), "Duplicated tab item id {0}", item->id());
    }
    Logx::assertTrue(!m_items.empty(), "tab item count is zero");
}

void UITab::resume(const BaseData& data) {
    for (const auto& [id, item] : getItemEnumerator())
        item->resume(m_selectTabItemId, data);
}

void UITab::refresh(const BaseData& data) {
    for (const auto& [id, item] : getItemEnumerator())
        item->refresh(data);
}

void UITab::refresh(const std::shared_ptr<LocalItem>& item) {
    for (const auto& [id, tabItem] : getItemEnumerator())
        tabItem->refresh(item);
}

void UITab::change(const std::shared_ptr<LocalItem>& oldItem, const std::shared_ptr<LocalItem>& newItem) {
    for (const auto& [id, item] : getItemEnumerator())
        item->change(oldItem, newItem);
}

void UITab::setTab(IntKey tabItemId) {
    if (!selectTab(tabItemId))
        return;
    m_clickEvent(tabItemId, m_isFirstSetTab);
    m_isFirstSetTab = false;
}

bool UITab::selectTab(IntKey tabItemId) {
    if (tabItemId == m_selectTabItemId)
        return false;
    if (!existTabItem(tabItemId)) {
        Logx::error("{0} is not found", tabItemId.value);
        return false;
    }
    for (const auto& [id, item] : getItemEnumerator())
        if (m_selectTabItemId == -1 || m_selectTabItemId == id)
            item->unselect();
    m_selectTabItemId = tabItemId;
    getTabItem(tabItemId)->select();
    return true;
}

} // namespace Zelnor
