#pragma once

#include "game/common/ProgressEnums.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/common/widget/UIToolTip.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

// The pointing hand. Its fingertip lies on its parent.
class UITutorialHand : public Component {
public:
    NESTED_ENUM(eMotion, Click, Drag);

    void playMotion(eMotion motion) { object().get<Animator>()->play(enumName(motion)); }
};

// One step of a tutorial, placed in a screen's template on or below the thing that it is about. While it is shown, that
// thing is lifted above the dimmed screen. The kinds decide what ends it.
class UITutorialStep : public UIComponent {
public:
    struct ToolTipInfo {
        static void describe(Fields<ToolTipInfo>& f) {
            f("rootObject", &ToolTipInfo::rootObject)("arrowAnchor", &ToolTipInfo::arrowAnchor);
        }

        // The step's text, spoken by the guide, who leaves `keepClear` in sight. Null without a root or a text.
        Ref<UIToolTip> load(int stepId, std::vector<Rect> keepClear, const Rect& room) const;
        // A bubble that hangs to one side takes the one towards the middle, for the controls can be mirrored.
        UIToolTip::eArrowAnchor turnInwards() const;
        // Its bubble stands above the tip of its arrow.
        bool speaksFromAbove() const;

        Ref<Object> rootObject;
        UIToolTip::eArrowAnchor arrowAnchor = UIToolTip::eArrowAnchor::D;
    };

    static void describe(Fields<UITutorialStep>& f);

    void onCreated() override;
    void onEnabled() override { regist(); }

    // For the sequencer. An active step is shown, or waits for the moment to be.
    void active();
    bool isActive() const { return m_isActive; }
    // Ends the wait or the showing, and leaves the step to be activated again.
    void cancel();
    // Its own place is on screen, with no window over it.
    bool isInView() const;
    // Keeps what is shown over that place.
    virtual void follow();

    int stepId() const { return m_stepId; }

protected:
    void regist();
    // A kind that waits for something of its own calls show() later, and is told when it need wait no longer.
    virtual void awaitMoment() { show(); }
    virtual void stopWaiting() {}
    virtual void show();
    void loadHand(Ref<Object> parent);
    void turnHandClear();
    Rect gloveReach() const;
    // Where its things may stand: on screen, and inside its window when it lies in one.
    Rect room() const;
    // What the guide must leave in sight: what the step points at, and the hand.
    std::vector<Rect> inSight(Ref<Object> pointedAt) const;
    virtual void restore();
    void activeNextStep();

    bool isShown() const { return m_isShown; }
    Object& target() const { return m_target ? *m_target : object(); }

private:
    void skipTutorialCallback(eTutorialId tutorialId, int stepId);
    Routine coShow();
    void lift();
    void putBack();
    void setPause(bool isPause);

    eTutorialId m_tutorialId = eTutorialId::None;
    int m_stepId = 0;
    // Unset, its own object. Several steps about one button each lie on a child of it.
    Ref<Object> m_target;
    bool m_isPause = false;
    ToolTipInfo m_toolTipInfo;
    Ref<Object> m_handParent;
    UITutorialHand::eMotion m_handMotion = UITutorialHand::eMotion::Click;
    // In real seconds.
    float m_showDelay = 0;
    // Keeps taps from a target that is only to be looked at.
    Ref<Object> m_block;

    // Holds the target's place in its screen while it is lifted.
    Ref<Object> m_standIn;
    Ref<UIToolTip> m_toolTip;
    Ref<UITutorialHand> m_hand;
    float m_playbackSpeed = 1;
    bool m_isActive = false;
    bool m_isShown = false;
};

} // namespace Game
