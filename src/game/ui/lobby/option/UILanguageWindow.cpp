/*
 * Lets the player pick a language, confirm it and restart the game with it. The list offers each
 * language that the settings allow. A click on an item sends SelectLanguage, and the window
 * answers by remembering the language and marking its item. Confirming a language other than the
 * current one opens a second window with that choice, whose onOk stores it and starts the restart.
 */
#include "game/ui/lobby/option/UILanguageWindow.h"

#include "game/common/ResourceIds.h"
#include "game/helper/GameResourceHelper.h"
#include "game/settings/GameOptionHelper.h"
#include "game/settings/GameSettings.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/store/PrefsKey.h"
#include "zelnor/ui/core/UICanvasGroup.h"
#include "zelnor/ui/window/UIWindow.h"

namespace Game {

REGISTER_COMPONENT(UILanguageScrollItem);
REGISTER_COMPONENT(UILanguageScrollView);
REGISTER_COMPONENT(UILanguageWindow);
REGISTER_COMPONENT(UILanguageRestartWindow);

void UILanguageScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(scrollView, data, itemIndex);
    m_language = data.as<Data>().language;
    m_name->text = StringHelper::get(m_language);
}

// The item does not mark itself. The window marks the matching item and unmarks the others in one
// pass, so the old choice does not stay highlighted.
void UILanguageScrollItem::onClick() {
    sendMessage(eUIMessage::SelectLanguage, m_language);
}

void UILanguageScrollItem::select() {
    m_bg->sprite = GameResourceHelper::getInstance()->getSprite(eResource::Btn_Language_Select);
}

void UILanguageScrollItem::unselect() {
    m_bg->sprite = GameResourceHelper::getInstance()->getSprite(eResource::Btn_Language_Unselect);
}

void UILanguageScrollView::initialize(const BaseData&) {
    for (const eLanguage language : enumValues<eLanguage>()) {
        if (language == eLanguage::None || GameSettings::instance()->common().exceptionLanguages.contains(language))
            continue;
        UILanguageScrollItem::Data item;
        item.language = language;
        addItem(item);
    }
}

void UILanguageWindow::describe(Fields<UILanguageWindow>& f) {
    f("m_scrollView", &UILanguageWindow::m_scrollView);
    f.method("onConfirm", &UILanguageWindow::onConfirm);
}

void UILanguageWindow::onCreated() {
    registMessage(eUIMessage::SelectLanguage, &UILanguageWindow::selectLanguage);
}

void UILanguageWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    initScrollView();
    // The items must exist before this call, since it marks those already in the list.
    selectLanguage(LanguageHelper::language());
}

// Serves both the message and the first marking. If the language has no item, as with an excepted
// one, m_language still takes it and no item is marked.
void UILanguageWindow::selectLanguage(eLanguage language) {
    m_language = language;
    for (const auto& item : m_scrollView->getItemEnumerator<UILanguageScrollItem>())
        if (item->language() == language)
            item->select();
        else
            item->unselect();
}

void UILanguageWindow::onConfirm() {
    // The current language needs no restart, so nothing opens and this window stays as it is.
    if (m_language == LanguageHelper::language())
        return;
    const auto data = GameUIHelper::makeWindowData<UILanguageRestartWindowData>(
        eResource::UILanguageRestartWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None);
    data->language = m_language;
    GameUIHelper::getInstance()->openGameWindow(data);
}

void UILanguageRestartWindow::describe(Fields<UILanguageRestartWindow>& f) {
    f("m_languageText", &UILanguageRestartWindow::m_languageText);
    f.method("onOk", &UILanguageRestartWindow::onOk);
}

void UILanguageRestartWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    m_language = data.as<UILanguageRestartWindowData>().language;
    m_languageText->text = StringHelper::get(m_language);
}

void UILanguageRestartWindow::onOk() {
    // The option window beneath never gets to close.
    GameOptionHelper::instance().save();
    LanguageHelper::setLanguage(m_language);
    // The choice is kept as the enum's number, so renumbering eLanguage would change what a stored
    // value means. It is written before the restart is opened.
    PrefsHelper::setInt(PrefsKey::Language, toInt(m_language));
    GameUIHelper::getInstance()->openRestartWindow(true);
}

} // namespace Game
