/*
 * Shows the game options and takes in changes as they are made. initialize fills the widgets from
 * the current option, and the handlers write changes back through GameOptionHelper, with volume
 * and quality also going straight to the sound helper and the Quality service. Saving waits for
 * closeAndSave, which onClose reaches at once or by way of a message box. Language, cloud data,
 * legal pages and advert consent are handed on to other windows and helpers.
 */
#include "game/ui/lobby/option/UIOptionWindow.h"

#include "engine/app/Application.h"
#include "engine/platform/services/Adverts.h"
#include "engine/render/Quality.h"
#include "game/common/ResourceIds.h"
#include "game/helper/GameSoundHelper.h"
#include "game/settings/GameOptionHelper.h"
#include "game/settings/GameSettings.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/option/CloudDataController.h"
#include "zelnor/system/SystemHelper.h"
#include "zelnor/ui/core/UICanvasGroup.h"
#include "zelnor/ui/window/UIWindow.h"

namespace Game {

REGISTER_COMPONENT(UIOptionWindow);

// The slider is set silently because the volume handlers call show themselves, and an ordinary
// change could lead back into them.
void UIOptionWindow::Sound::show(float volume) const {
    slider->setValueSilently(volume);
    // The cast drops the fraction, so 0.456 shows as 45%.
    percentage->text = formatText("{0}%", static_cast<int>(volume * 100));
}

void UIOptionWindow::describe(Fields<UIOptionWindow>& f) {
    using Self = UIOptionWindow;
    f("m_sfx", &Self::m_sfx)("m_bgm", &Self::m_bgm)("m_gameQuality", &Self::m_gameQuality);
    f("m_stageLayout", &Self::m_stageLayout)("m_gdpr", &Self::m_gdpr)("m_privacy", &Self::m_privacy);
    f("m_termsOfUse", &Self::m_termsOfUse)("m_version", &Self::m_version);
    f.method("onGameQuality", &Self::onGameQuality).method("onStageLayout", &Self::onStageLayout);
    f.method("onSfxValueChanged", &Self::onSfxValueChanged).method("onBgmValueChanged", &Self::onBgmValueChanged);
    f.method("onPrivacy", &Self::onPrivacy).method("onTermsOfUse", &Self::onTermsOfUse);
    f.method("onLanguage", &Self::onLanguage).method("onSaveData", &Self::onSaveData);
    f.method("onLoadData", &Self::onLoadData).method("onShowGdpr", &Self::onShowGdpr);
    f.method("onDebugMax", &Self::onDebugMax);
}

void UIOptionWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    const auto option = GameOptionHelper::instance().gameOption();
    // Kept so that onClose can tell whether the quality differs from what it was on opening.
    m_oldGraphicQuality = option->graphicQuality();
    m_sfx.show(option->sfxVolume());
    m_bgm.show(option->bgmVolume());
    m_gameQuality->initialize(toInt(option->graphicQuality()));
    m_stageLayout->initialize(toInt(option->stageLayout()));
    m_gdpr->setActive(service<Adverts>().isConsentRegion());
    // An empty URL hides the button, as there would be no page for it to open. The terms of use
    // below follow the same rule.
    m_privacy->setActive(!GameSettings::instance()->app().privacyUrl.empty());
    m_termsOfUse->setActive(!GameSettings::instance()->app().appleTermsOfUseUrl.empty());
    m_version->text = Application::current().options().version;
}

void UIOptionWindow::onClose() {
    // Just the first and last values count: a quality changed from 2 to 0 and back to 2 closes
    // without the message. Otherwise the window stays open until the box calls back.
    if (GameOptionHelper::instance().gameOption()->graphicQuality() == m_oldGraphicQuality)
        return closeAndSave();
    GameUIHelper::getInstance()->openCenterMsgBox(StringHelper::get("information"),
                                                  StringHelper::get("apply_game_quality"),
                                                  boundTo(this, [this] { closeAndSave(); }));
}

void UIOptionWindow::closeAndSave() {
    // The base must be named here, as a plain onClose() would call the override above and start
    // over.
    UIGameWindow::onClose();
    GameOptionHelper::instance().save();
}

void UIOptionWindow::onGameQuality(int id) {
    // The id is the enum's number, as initialize passed it to the selector. It also becomes the
    // Quality service's level, so the numbers of eGraphicQuality must match those levels.
    GameOptionHelper::instance().setGameQuality(static_cast<eGraphicQuality>(id));
    service<Quality>().level = id;
}

void UIOptionWindow::onStageLayout(int id) {
    GameOptionHelper::instance().setStageLayout(static_cast<eStageLayout>(id));
}

void UIOptionWindow::onSfxValueChanged(float value) {
    GameOptionHelper::instance().changeSfxValue(value);
    GameSoundHelper::getInstance()->setSfxVolume(value);
    m_sfx.show(value);
}

void UIOptionWindow::onBgmValueChanged(float value) {
    GameOptionHelper::instance().changeBgmValue(value);
    GameSoundHelper::getInstance()->setBgmVolume(value);
    m_bgm.show(value);
}

void UIOptionWindow::onPrivacy() {
    SystemHelper::openUrl(GameSettings::instance()->app().privacyUrl);
}

void UIOptionWindow::onTermsOfUse() {
    SystemHelper::openUrl(GameSettings::instance()->app().appleTermsOfUseUrl);
}

// The option window stays open beneath, so its own save on closing has not run when a language
// restart begins. The restart window saves the options for that reason.
void UIOptionWindow::onLanguage() {
    GameUIHelper::getInstance()->openGameWindow(GameUIHelper::makeWindowData(
        eResource::UILanguageWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None));
}

void UIOptionWindow::onSaveData() {
    CloudDataController::save();
}

void UIOptionWindow::onLoadData() {
    CloudDataController::load();
}

void UIOptionWindow::onShowGdpr() {
    service<Adverts>().showConsentForm();
}

void UIOptionWindow::onDebugMax() {
    service<Adverts>().showDebugger();
}

} // namespace Game
