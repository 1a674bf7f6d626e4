/*
 * Declares the windows that choose and confirm a language, with the list and the item they use.
 * The language travels from item to window by message, and from there to the restart window in
 * UILanguageRestartWindowData. Each stage keeps its own copy, and the game's language changes only
 * when the restart window's onOk runs.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "zelnor/system/LanguageHelper.h"
#include "zelnor/ui/scroll/UIScrollItem.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {

// Shows one language; the window compares language() with the choice to decide whether to select
// or unselect the item.
class UILanguageScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        eLanguage language = eLanguage::None;
    };

    static void describe(Fields<UILanguageScrollItem>& f) {
        f("m_bg", &UILanguageScrollItem::m_bg)("m_name", &UILanguageScrollItem::m_name);
    }

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;
    void onClick() override;
    void select();
    void unselect();
    eLanguage language() const { return m_language; }

private:
    Ref<Image> m_bg;
    Ref<Label> m_name;
    eLanguage m_language = eLanguage::None;
};

// The languages that the settings do not except.
class UILanguageScrollView : public UIScrollView {
public:
    void initialize(const BaseData& data) override;
};

// The choice of language, which takes a restart.
class UILanguageWindow : public UIGameWindow {
public:
    static void describe(Fields<UILanguageWindow>& f);

    void onCreated() override;
    void initialize(const UIWidgetData& data) override;
    void onConfirm();

private:
    // The list ignores its data and reads the settings instead, so an empty value will do.
    void initScrollView() { m_scrollView->initialize({}); }
    void selectLanguage(eLanguage language);

    Ref<UILanguageScrollView> m_scrollView;
    // The choice as marked, which can differ from LanguageHelper's language until the restart is
    // accepted.
    eLanguage m_language = eLanguage::None;
};

struct UILanguageRestartWindowData : UIGameWindowData {
    eLanguage language = eLanguage::None;
};

// Asks before that restart.
class UILanguageRestartWindow : public UIGameWindow {
public:
    static void describe(Fields<UILanguageRestartWindow>& f);

    void initialize(const UIWidgetData& data) override;
    void onOk();

private:
    Ref<Label> m_languageText;
    eLanguage m_language = eLanguage::None;
};

} // namespace Game
