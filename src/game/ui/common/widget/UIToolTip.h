#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "zelnor/ui/core/UICallback.h"

namespace Game {

using namespace Zelnor;

// A speech bubble. The tip of its arrow lies on its parent, and the arrow's anchor says on which side the bubble hangs.
class UIToolTip : public Component {
public:
    // Where on the bubble the arrow sits: left-bottom, right, up, down, left-centre, right-bottom.
    NESTED_ENUM(eArrowAnchor, LB, R, U, D, LC, RB);
    // By its owner, by a touch anywhere, or after a time.
    NESTED_ENUM(eClose, None, SelfClick, Timer);
    NESTED_ENUM(eMotion, Open = 1, Close);

    struct Data {
        std::string text;
        eArrowAnchor anchor = eArrowAnchor::LB;
        eClose closeType = eClose::Timer;
        // In real seconds.
        float closeTime = 0;
        UICallback closeCallback;
    };

    struct ArrowAnchor {
        static void describe(Fields<ArrowAnchor>& f) {
            f("anchor", &ArrowAnchor::anchor)("object", &ArrowAnchor::object);
        }

        eArrowAnchor anchor = eArrowAnchor::LB;
        Ref<Object> object;
    };

    static void describe(Fields<UIToolTip>& f);

    virtual void initialize(const Data& data);
    // An anchor that the template lacks leaves the arrow where it is.
    void setArrowAnchor(eArrowAnchor anchor);
    void setMotion(eMotion motion) { m_animator->setMotion(toInt(motion)); }
    void close();

    void onFrame() override;
    void onAnimationCloseEndEvent();

private:
    Routine coClose(float closeTime);

    Ref<Label> m_text;
    Ref<Object> m_arrowImage;
    std::vector<ArrowAnchor> m_arrowAnchors;
    Ref<Animator> m_animator;
    bool m_isOpened = false;
    eClose m_closeType = eClose::SelfClick;
    UICallback m_closeCallback;
};

} // namespace Game
