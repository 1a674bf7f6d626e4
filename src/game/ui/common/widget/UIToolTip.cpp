/*
 * Shows a text bubble, hangs its arrow on one of the template's anchors and closes it in the way
 * its data asks for. initialize sets the text before it places the arrow, because the layout
 * depends on the text. A timer leads through coClose to close, while a touch is polled in onFrame.
 */
#include "game/ui/common/widget/UIToolTip.h"

#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIToolTip);

void UIToolTip::describe(Fields<UIToolTip>& f) {
    f("m_text", &UIToolTip::m_text)("m_arrowImage", &UIToolTip::m_arrowImage);
    f("m_arrowAnchors", &UIToolTip::m_arrowAnchors)("m_animator", &UIToolTip::m_animator);
    f.method("onAnimationCloseEndEvent", &UIToolTip::onAnimationCloseEndEvent);
}

void UIToolTip::initialize(const Data& data) {
    m_text->text = data.text;
    m_isOpened = true;
    m_closeType = data.closeType;
    m_closeCallback = data.closeCallback;
    setArrowAnchor(data.anchor);
    if (m_closeType == eClose::Timer)
        startRoutine(coClose(data.closeTime));
}

void UIToolTip::setArrowAnchor(eArrowAnchor anchor) {
    const auto found = std::ranges::find(m_arrowAnchors, anchor, &ArrowAnchor::anchor);
    if (found == m_arrowAnchors.end())
        return;
    UIHelper::setParent(found->object, m_arrowImage, SetParentOption::notFullAndReset());

    // The bubble's size follows its text, so only now is it known where the tip has come to lie.
    Object& bubble = *found->object->parent();
    layOutNow(bubble);
    // Moving the bubble by the negated position of the anchor brings the anchor to the parent's
    // origin. An anchor at (40, -30) puts the bubble at (-40, 30).
    bubble.setLocalPosition(-found->object->localPosition());
}

Routine UIToolTip::coClose(float closeTime) {
    co_await waitRealSeconds(closeTime);
    close();
}

void UIToolTip::close() {
    setMotion(eMotion::Close);
    callIfSet(m_closeCallback);
}

void UIToolTip::onFrame() {
    if (m_closeType != eClose::SelfClick || !m_isOpened || !service<Input>().isPointerHeld())
        return;
    // The pointer may be held for many frames, and this flag lets only the first of them start the
    // closing motion.
    m_isOpened = false;
    setMotion(eMotion::Close);
}

void UIToolTip::onAnimationCloseEndEvent() {
    if (m_closeType == eClose::SelfClick)
        object().destroy();
}

} // namespace Game
