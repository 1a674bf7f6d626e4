/*
 * Keeps the on/off state of camera following, with a background colour for each state, and
 * separates redrawing the button from telling the camera.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

// Has the camera follow the hero, or stop.
class UIHeroFollowCamera : public UIComponent {
public:
    struct Status {
        static void describe(Fields<Status>& f) { f("bgColor", &Status::bgColor); }

        Color bgColor;
    };

    static void describe(Fields<UIHeroFollowCamera>& f);

    void onCreated() override;
    // Sets the flag and the look without posting a camera message, unlike setOff.
    void initialize() { setOn(false); }
    void onToggle();
    void setOff() { follow(false); }

private:
    // Only the look.
    void setOn(bool isOn);
    void follow(bool isOn);

    Ref<Object> m_onEffect;
    Ref<Label> m_text;
    Ref<Image> m_bg;
    Status m_on;
    Status m_off;
    bool m_isOn = false;
};

} // namespace Game
