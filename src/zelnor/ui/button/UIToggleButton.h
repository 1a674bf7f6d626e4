#pragma once

#include "engine/ui/Image.h"
#include "zelnor/ui/core/ControlEvent.h"
#include "zelnor/ui/text/TextSelector.h"

namespace Zelnor {

// A button with an on and an off look. A click only reports its id: the listener decides what is on.
class UIToggleButton : public Component {
public:
    struct Status {
        static void describe(Fields<Status>& f) { f("sprite", &Status::sprite)("color", &Status::color); }

        // For images only.
        Asset<Sprite> sprite;
        Color color;
    };
    struct Looks {
        static void describe(Fields<Looks>& f) { f("on", &Looks::on)("off", &Looks::off); }
        const Status& status(bool isOn) const { return isOn ? on : off; }

        Status on;
        Status off;
    };
    struct ImageInfo : Looks {
        static void describe(Fields<ImageInfo>& f) { f("image", &ImageInfo::image); }

        Ref<Image> image;
    };
    struct TextInfo : Looks {
        static void describe(Fields<TextInfo>& f) { f("text", &TextInfo::text); }

        TextSelector text;
    };

    static void describe(Fields<UIToggleButton>& f);

    void initialize(std::function<void(int id)> callback) { m_click = std::move(callback); }
    void onClick();
    int id() const { return m_id; }
    bool isOn() const { return m_isOn; }
    void setOn(bool isOn);

private:
    int m_id = 0;
    std::vector<ImageInfo> m_imageInfos;
    std::vector<TextInfo> m_textInfos;
    std::function<void(int)> m_click;
    bool m_isOn = false;
};

// Makes a radio group of the toggle buttons below it.
class UIToggleButtonGroup : public Component {
public:
    using ButtonClickedEvent = ControlEvent<int>;

    static void describe(Fields<UIToggleButtonGroup>& f) { f("m_onResponse", &UIToggleButtonGroup::m_onResponse); }

    void onCreated() override { findButtons(); }

    void initialize(int onButtonId) { setOn(onButtonId); }
    void setOn(int buttonId);
    void onClick(int buttonId);

    // Before the looks change.
    ButtonClickedEvent m_onResponse;

private:
    void findButtons();

    std::vector<Ref<UIToggleButton>> m_buttons;
};

} // namespace Zelnor
