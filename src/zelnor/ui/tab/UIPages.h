#pragma once

#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/core/ControlEvent.h"

namespace Zelnor {

// One page of a UIPages.
class UIPage : public UIComponent {
public:
    virtual void initialize(int index) { m_index = index; }
    virtual std::string getPageName() const { return {}; }
    virtual void select() { object().setActive(true); }
    virtual void unselect() { object().setActive(false); }

    int index() const { return m_index; }

private:
    int m_index = 0;
};

// Shows one of several pages, with its name and buttons to turn them.
class UIPages : public Component {
public:
    using SelectEvent = ControlEvent<int>;

    static void describe(Fields<UIPages>& f);

    virtual void initialize();
    void onPrev() { setPage(m_pageIndex - 1); }
    void onNext() { setPage(m_pageIndex + 1); }
    // Held to the pages there are.
    void setPage(int pageIndex);

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // -1 before the first setPage.
    int pageIndex() const { return m_pageIndex; }

    SelectEvent m_selectEvent;

private:
    std::vector<Ref<UIPage>> m_pages;
    TextSelector m_pageName;
    Ref<UIInteractableButton> m_prev;
    Ref<UIInteractableButton> m_next;
    int m_pageIndex = -1;
};

} // namespace Zelnor
