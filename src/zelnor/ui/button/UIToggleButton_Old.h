/*
 * Offers a toggle that keeps its own state, and a group that stores no selection and just
 * recolours its entries on request. In the toggle, initialize and toggle both go through the
 * virtual setToggle, so an override of that one method covers the starting state and clicks alike.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "zelnor/ui/core/ControlEvent.h"
#include "zelnor/ui/text/TextSelector.h"

namespace Zelnor {

// A toggle that flips itself, showing one of two sets of graphics.
class UIToggleButton_Old : public Component, public PressListener {
public:
    struct Graphic {
        static void describe(Fields<Graphic>& f) { f("graphic", &Graphic::graphic)("color", &Graphic::color); }

        Ref<UiVisual> graphic;
        // Written only when the set that holds this graphic is shown.
        Color color;
    };
    struct Status {
        static void describe(Fields<Status>& f) { f("graphics", &Status::graphics); }

        std::vector<Graphic> graphics;
    };

    static void describe(Fields<UIToggleButton_Old>& f);

    void onPointerClick(const PointerEvent&) override;

    // Call it to bring the graphics in line with the state: until setToggle runs, m_isOn is false
    // but no graphic has been shown or hidden to match.
    virtual void initialize(bool defaultOn) { setToggle(defaultOn); }
    virtual void toggle() { setToggle(!m_isOn); }
    virtual void setToggle(bool on);
    bool isOn() const { return m_isOn; }

    ControlEvent<bool> m_onClick1;
    ControlEvent<> m_onClick2;

private:
    Status m_on;
    Status m_off;
    bool m_isOn = false;
};

// A radio group by index, which only changes colours.
class UIToggleButtonGroup_Old : public Component {
public:
    struct ToggleColor {
        static void describe(Fields<ToggleColor>& f) { f("bg", &ToggleColor::bg)("text", &ToggleColor::text); }

        Color bg;
        Color text;
    };
    struct ToggleButton {
        static void describe(Fields<ToggleButton>& f) { f("bg", &ToggleButton::bg)("text", &ToggleButton::text); }

        Ref<Image> bg;
        TextSelector text;
    };

    static void describe(Fields<UIToggleButtonGroup_Old>& f);

    virtual void initialize(int onIndex) { setOn(onIndex); }
    void setOn(int onIndex);
    // The index is not checked: with three entries, onClick(7) turns them all off and still sends
    // 7 to m_onClick1.
    void onClick(int index);

    ControlEvent<int> m_onClick1;
    ControlEvent<> m_onClick2;

private:
    ToggleColor m_onColor;
    ToggleColor m_offColor;
    // The position in this list is the index that setOn compares with, so reordering entries
    // changes which one a caller's index selects.
    std::vector<ToggleButton> m_toggleButtons;
};

} // namespace Zelnor
