#include "zelnor/ui/tab/UITabItem.h"

#include "zelnor/common/Logx.h"
#include "zelnor/ui/button/ImageLook.h"
#include "zelnor/ui/core/UICallback.h"
#include "zelnor/ui/tab/UITab.h"

namespace Zelnor {

REGISTER_COMPONENT(UITabItem);

void UITabItem::ItemInfo::describe(Fields<ItemInfo>& f) {
    f("bg", &ItemInfo::bg)("bgColor", &ItemInfo::bgColor)("icon", &ItemInfo::icon)("iconColor", &ItemInfo::iconColor);
    f("textColor", &ItemInfo::textColor);
}

void UITabItem::describe(Fields<UITabItem>& f) {
    f("m_id", &UITabItem::m_id)("m_bg", &UITabItem::m_bg)("m_icon", &UITabItem::m_icon)("m_text", &UITabItem::m_text);
    f("m_content", &UITabItem::m_content)("m_button", &UITabItem::m_button);
    f("m_selectInfo", &UITabItem::m_selectInfo)("m_unselectInfo", &UITabItem::m_unselectInfo);
    f("m_selectObjects", &UITabItem::m_selectObjects);
    f.method("onClick", &UITabItem::onClick);
}

void UITabItem::Dispose() {
    if (m_content)
        m_content->Dispose();
    UIComponent::Dispose();
}

void UITabItem::initialize(UITab& tab, const UITabData& data) {
    object().setActive(true);
    m_tab = tab;
    if (m_content)
        m_content->initialize(m_id, data);
}

void UITabItem::select() {
    setActiveContent(true);
    setInfo(m_selectInfo);
    if (m_content)
        m_content->select();
}

void UITabItem::unselect() {
    setActiveContent(false);
    setInfo(m_unselectInfo);
    if (m_content)
        m_content->unselect();
}

void UITabItem::setInfo(const ItemInfo& info) {
    setImageLook(m_bg, info.bg, info.bgColor);
    setImageLook(m_icon, info.icon, info.iconColor);
    setTextColor(info.textColor);
}

void UITabItem::onClick() {
    if (m_tab)
        m_tab->setTab(m_id);
    else
        Logx::error("m_tab is null");
}

void UITabItem::resume(int selectTabItemId, const UITabData& data) {
    if (m_content)
        m_content->resume(selectTabItemId, data);
}

void UITabItem::refresh(const UITabData& data) {
    if (m_content)
        m_content->refresh(data);
}

void UITabItem::refresh(const std::shared_ptr<LocalItem>& item) {
    if (m_content)
        m_content->refresh(item);
}

void UITabItem::change(const std::shared_ptr<LocalItem>& oldItem, const std::shared_ptr<LocalItem>& newItem) {
    if (m_content)
        m_content->change(oldItem, newItem);
}

void UITabItem::setInteractable(bool isInteractable) {
    if (m_button)
        m_button->setInteractable(isInteractable);
}

void UITabItem::setActiveContent(bool isActive) {
    if (m_content)
        m_content->object().setActive(isActive);
    setActiveSelectObjects(isActive);
}

void UITabItem::setActiveSelectObjects(bool isActive) {
    setAllActive(m_selectObjects, isActive);
}

} // namespace Zelnor
