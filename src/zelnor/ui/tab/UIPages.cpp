#include "zelnor/ui/tab/UIPages.h"

namespace Zelnor {

REGISTER_COMPONENT(UIPage);
REGISTER_COMPONENT(UIPages);

void UIPages::describe(Fields<UIPages>& f) {
    f("m_pages", &UIPages::m_pages)("m_pageName", &UIPages::m_pageName);
    f("m_prev", &UIPages::m_prev)("m_next", &UIPages::m_next)("m_selectEvent", &UIPages::m_selectEvent);
    f.method("onPrev", &UIPages::onPrev).method("onNext", &UIPages::onNext);
}

void UIPages::initialize() {
    for (int i = 0; i < pageCount(); ++i)
        m_pages[i]->initialize(i);
}

void UIPages::setPage(int pageIndex) {
    if (m_pageIndex >= 0)
        m_pages.at(m_pageIndex)->unselect();
    m_pageIndex = std::max(0, std::min(pageIndex, pageCount() - 1));
    m_prev->setInteractable(m_pageIndex > 0);
    m_next->setInteractable(m_pageIndex + 1 < pageCount());
    const Ref<UIPage> page = m_pages.at(m_pageIndex);
    page->select();
    m_pageName.setText(page->getPageName());
    m_selectEvent(m_pageIndex);
}

} // namespace Zelnor
