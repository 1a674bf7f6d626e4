/*
 * Declares the options window: a slider with a percentage label for each of two volumes, toggle
 * groups for graphic quality and stage layout, and handlers for the controls. The widgets come in
 * as refs through describe, and closeAndSave stays private beside the public handlers.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/OptionEnums.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "zelnor/ui/button/UIToggleButton.h"

namespace Game {

// The options. They take effect as they are changed, and are saved when the window closes.
class UIOptionWindow : public UIGameWindow {
public:
    // One volume control. The sfx and bgm controls share this type, so both are filled through the
    // same show.
    struct Sound {
        static void describe(Fields<Sound>& f) { f("slider", &Sound::slider)("percentage", &Sound::percentage); }
        void show(float volume) const;

        Ref<Slider> slider;
        Ref<Label> percentage;
    };

    static void describe(Fields<UIOptionWindow>& f);

    void initialize(const UIWidgetData& data) override;
    using UIGameWindow::onClose;
    // The using declaration above keeps the base's other onClose overloads visible; this override
    // alone would hide them by name.
    void onClose() override;

    void onGameQuality(int id);
    void onStageLayout(int id);
    void onSfxValueChanged(float value);
    void onBgmValueChanged(float value);
    void onPrivacy();
    void onTermsOfUse();
    void onLanguage();
    void onSaveData();
    void onLoadData();
    void onShowGdpr();
    void onDebugMax();

private:
    void closeAndSave();

    Sound m_sfx;
    Sound m_bgm;
    Ref<UIToggleButtonGroup> m_gameQuality;
    Ref<UIToggleButtonGroup> m_stageLayout;
    Ref<Object> m_gdpr;
    Ref<Object> m_privacy;
    Ref<Object> m_termsOfUse;
    Ref<Label> m_version;
    eGraphicQuality m_oldGraphicQuality = eGraphicQuality::Mid;
};

} // namespace Game
