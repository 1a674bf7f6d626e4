#include "game/tutorial/UITutorialStep.h"

#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"
#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/system/TutorialTables.h"
#include "game/tutorial/TutorialLayout.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UITutorialHand);

namespace {

// Makes `heir` the sibling just before `holder`, with the same rect and pose.
void takePlace(Object& heir, const Object& holder) {
    // The parent comes first, since the sibling index and the local values below only mean
    // something under it.
    heir.setParent(holder.parent(), false);
    heir.setSiblingIndex(holder.siblingIndex());
    heir.setLocalScale(holder.localScale());
    heir.setLocalRotation(holder.localRotation());
    const UiRect& from = holder.rect();
    UiRect& to = heir.addRect();
    to.setAnchors(from.anchorMin(), from.anchorMax());
    to.setPivot(from.pivot());
    to.setSizeDelta(from.sizeDelta());
    to.setAnchoredPosition(from.anchoredPosition());
    // Written last, so that none of the rect's setters above can shift the final position.
    heir.setLocalPosition(holder.localPosition());
}

} // namespace

Ref<UIToolTip> UITutorialStep::ToolTipInfo::load(int stepId, std::vector<Rect> keepClear, const Rect& room) const {
    if (!rootObject)
        return {};
    // turnInwards() may also move the root, so it runs before the bubble is loaded there, and the
    // guide gets the same turned tip.
    const UIToolTip::eArrowAnchor tip = turnInwards();
    const auto toolTip = GameUIHelper::getInstance()->loadTutorialToolTip(rootObject, stepId, tip);
    if (toolTip)
        UITutorialHelper::instance()->addGuide(toolTip->object(), tip, std::move(keepClear), room);
    return toolTip;
}

// The unturned anchor is good enough here, since turnInwards() only swaps left for right.
bool UITutorialStep::ToolTipInfo::speaksFromAbove() const {
    return rootObject && TutorialLayout::awayFromTip(arrowAnchor).y > 0;
}

// Needs a root that has a parent; the parent's side of the UI camera decides.
UIToolTip::eArrowAnchor UITutorialStep::ToolTipInfo::turnInwards() const {
    using enum UIToolTip::eArrowAnchor;
    const bool isOnTheRight =
        rootObject->parent()->position().x > UIHelper::instance()->uiCamera()->object().position().x;
    if (arrowAnchor == LB || arrowAnchor == RB)
        return isOnTheRight ? RB : LB;
    if (arrowAnchor != R && arrowAnchor != LC)
        return arrowAnchor;
    // The sign is set, not flipped, so a repeated call changes nothing: an offset of 120 or -120
    // becomes -120 on the right half and 120 on the left.
    const Vec3 offset = rootObject->localPosition();
    rootObject->setLocalPosition({std::copysign(offset.x, isOnTheRight ? -1.f : 1.f), offset.y, 0});
    return isOnTheRight ? R : LC;
}

void UITutorialStep::describe(Fields<UITutorialStep>& f) {
    f("m_tutorialId", &UITutorialStep::m_tutorialId)("m_stepId", &UITutorialStep::m_stepId);
    f("m_target", &UITutorialStep::m_target)("m_isPause", &UITutorialStep::m_isPause);
    f("m_toolTipInfo", &UITutorialStep::m_toolTipInfo)("m_handParent", &UITutorialStep::m_handParent);
    f("m_handMotion", &UITutorialStep::m_handMotion)("m_showDelay", &UITutorialStep::m_showDelay);
    f("m_block", &UITutorialStep::m_block);
}

void UITutorialStep::onCreated() {
    if (m_block)
        m_block->setActive(false);
    if (!UITutorialHelper::isNullInstance())
        registMessage(eUIMessage::SkipTutorial, &UITutorialStep::skipTutorialCallback);
}

// The sequencer activates it before the frame is drawn, when its screen has been put together.
void UITutorialStep::regist() {
    // Checked even without a sequencer, so that a step set up wrongly is noticed when no tutorial
    // is left to run.
    Logx::assertTrue(m_tutorialId != eTutorialId::None, "Tutorial id is none");
    Logx::assertTrue(m_stepId != 0, "Tutorial step is zero");
    if (UITutorialHelper::isNullInstance())
        return;
    const auto sequencer = UITutorialHelper::instance();
    // Each enabling comes through here, so a step already known by its id is passed over, and the
    // first object to register keeps the id.
    if (!sequencer->isCompleted(m_tutorialId) && !sequencer->isRegisted(m_stepId))
        sequencer->registStep(*this);
}

bool UITutorialStep::isInView() const {
    const bool isLifted = m_isShown && target().hasRect();
    const Ref<Object> place = isLifted ? m_standIn : Ref<Object>(object());
    if (!place || !place->isActive() || place->isDoomed() || !isLive())
        return false;
    if (m_isPause && TimeHelper::isPause())
        return false;
    const auto window = UIHelper::instance()->getCurrentWindow();
    // With a window open, the step must lie inside it and the window must have finished its
    // motion, or things would be placed by a moving target.
    return !window || (place->isWithin(window->object()) && !window->isPlayingMotion());
}

void UITutorialStep::active() {
    // Set before any waiting, so that cancel() also works during the delay.
    m_isActive = true;
    UITutorialHelper::instance()->setActiveSkip(rowOf<TutorialStepRow>(m_stepId)->isSkip());
    if (m_showDelay > 0)
        startRoutine(coShow());
    else
        awaitMoment();
}

Routine UITutorialStep::coShow() {
    // The block takes the taps during the delay; waiting in real seconds lets it run out even
    // while time is stopped.
    UITutorialHelper::instance()->setActiveBlock(true);
    co_await waitRealSeconds(m_showDelay);
    UITutorialHelper::instance()->setActiveBlock(false);
    awaitMoment();
}

void UITutorialStep::show() {
    m_isShown = true;
    UITutorialHelper::instance()->setActiveStepParent(true);
    if (target().hasRect())
        lift();
    loadHand(m_handParent);
    // Comes after lift() and loadHand(): inSight() measures the target where it now lies and the
    // hand in its final pose. A target without a rect is not lifted, and the bubble need not avoid
    // it.
    m_toolTip = m_toolTipInfo.load(m_stepId, inSight(target().hasRect() ? target() : Ref<Object>()), room());
    if (m_block)
        m_block->setActive(true);
    setPause(true);
}

void UITutorialStep::loadHand(Ref<Object> parent) {
    if (!parent || !rowOf<TutorialStepRow>(m_stepId)->isHand())
        return;
    m_hand = GameResourceHelper::getInstance()->instantiate<UITutorialHand>(eResource::UITutorialHand);
    m_hand->playMotion(m_handMotion);
    // The hand needs its parent before turnHandClear(), which reads the parent's rect to find
    // other places for the fingertip.
    UIHelper::setParent(parent, m_hand->object(), SetParentOption::notFullAndReset());
    turnHandClear();
}

// The glove hangs below and to the right of its fingertip. Where it would hide a text there, it is mirrored, first
// upwards, then to the left, rather into the screen's edge (or its window's) than out of it; then the fingertip tries
// the ends of what it points at. Below a bubble it first tries all that on the lower side, not to stand where the
// bubble speaks from. Failing all, it stays as it was drawn.
void UITutorialStep::turnHandClear() {
    Object& hand = m_hand->object();
    const auto sequencer = UITutorialHelper::instance();
    const Rect screen = room();
    const Rect pointedAt = hand.parent()->hasRect() ? hand.parent()->rect().bounds() : Rect{};
    // Its place as drawn, and then near each end of what it points at.
    const std::array fingertips{Vec2(0), pointedAt.at({0.85f, 0.5f}), pointedAt.at({0.15f, 0.5f}),
                                pointedAt.at({0.5f, 0.85f}), pointedAt.at({0.5f, 0.15f})};
    // Tries a pose on the hand itself, as the glove can only be measured where it stands. A
    // successful try therefore leaves the hand as it should be.
    const auto isClear = [&](Vec2 fingertip, Vec2 mirror, bool mayLeaveScreen) {
        hand.setLocalPosition(Vec3(fingertip, 0));
        hand.setLocalScale(Vec3(mirror, 1));
        const Rect area = gloveReach();
        return (mayLeaveScreen || TutorialLayout::isClear(area, screen, {})) &&
               !TutorialLayout::coversText(area, sequencer->object());
    };
    // Leaving the screen at the drawn place is preferred to moving the fingertip. With four
    // mirrors that makes at most 8 tries at the drawn place and 40 over all five fingertips.
    const auto findClear = [&](std::span<const Vec2> mirrors) {
        for (const bool mayLeaveScreen : {false, true})
            for (const Vec2 mirror : mirrors)
                if (isClear(fingertips.front(), mirror, mayLeaveScreen))
                    return true;
        for (const bool mayLeaveScreen : {false, true})
            for (const Vec2 fingertip : fingertips)
                for (const Vec2 mirror : mirrors)
                    if (isClear(fingertip, mirror, mayLeaveScreen))
                        return true;
        return false;
    };
    constexpr std::array below{Vec2(1, 1), Vec2(-1, 1)}, above{Vec2(1, -1), Vec2(-1, -1)};
    constexpr std::array anywhere{Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)};
    // The upper side is tried only when the whole search on the lower side has failed.
    if (m_toolTipInfo.speaksFromAbove() ? findClear(below) || findClear(above) : findClear(anywhere))
        return;
    // The last failed try is still on the hand and has to be undone.
    hand.setLocalPosition(Vec3(0));
    hand.setLocalScale(Vec3(1));
}

// Where the glove comes over the whole of its motion, which bobs it as it taps or sweeps it as it drags.
Rect UITutorialStep::gloveReach() const {
    // Plays the clip to three points within it and joins the glove's areas there with the one it
    // has now. The result holds only for the hand's present position and mirroring, so each new
    // pose is measured afresh.
    Animator& motion = *m_hand->object().get<Animator>();
    const Object& glove = m_hand->object().resolveBelow("Glove");
    const std::string clip = enumName(m_handMotion);
    Rect reach = TutorialLayout::areaOf(glove);
    for (const float time : {0.25f, 0.5f, 0.75f}) {
        motion.play(clip, time);
        reach = reach.joined(TutorialLayout::areaOf(glove));
    }
    motion.play(clip);
    return reach;
}

Rect UITutorialStep::room() const {
    const Ref<Object> place = m_standIn ? m_standIn : Ref<Object>(object());
    return TutorialLayout::roomAt(*place, UITutorialHelper::instance()->screen());
}

std::vector<Rect> UITutorialStep::inSight(Ref<Object> pointedAt) const {
    std::vector<Rect> areas;
    if (pointedAt)
        areas.push_back(TutorialLayout::areaOf(*pointedAt));
    if (m_hand)
        areas.push_back(gloveReach());
    return areas;
}

void UITutorialStep::lift() {
    m_standIn = Object::create("TutorialStandIn");
    takePlace(*m_standIn, target());
    target().setParent(UITutorialHelper::instance()->stepParent());
    // With both anchors on one point, the size no longer depends on the parent, and follow() can
    // set it outright.
    target().rect().setAnchors(Vec2(0.5f), Vec2(0.5f));
    follow();
}

void UITutorialStep::follow() {
    if (!m_standIn)
        return;
    // The world map's canvas has another camera than ours.
    const Camera& theirs = *m_standIn->getInParents<Canvas>()->viewer();
    const Camera& ours = *UIHelper::instance()->uiCamera();
    // A camera with a larger orthographic size draws things smaller. With ours at 5 and theirs at
    // 10 the zoom is 0.5, and the target looks as large as it did there.
    const float zoom = ours.orthographicSize / theirs.orthographicSize;
    target().rect().setSize(m_standIn->rect().size());
    // Dividing by the parent's world scale turns the wanted world scale into a local one: 1 * 0.5
    // under a parent of scale 2 gives 0.25.
    target().setLocalScale(m_standIn->worldScale() * zoom / target().parent()->worldScale());
    const Vec2 position = UITutorialHelper::onOurCanvas(*m_standIn);
    target().setPosition(Vec3(position, target().parent()->position().z));
}

void UITutorialStep::putBack() {
    const Ref<Object> standIn = std::exchange(m_standIn, {});
    if (!standIn) {
        // Its screen has gone without it.
        target().setActive(false);
        return target().destroy();
    }
    takePlace(target(), *standIn);
    standIn->setParent({});
    standIn->destroy();
}

void UITutorialStep::restore() {
    // From here on isInView() goes by the step's own object again.
    m_isShown = false;
    setPause(false);
    if (m_toolTip)
        m_toolTip->object().destroy();
    if (m_hand)
        m_hand->object().destroy();
    if (m_block)
        m_block->setActive(false);
    // First, or the target would be switched off along with the layer.
    if (target().hasRect())
        putBack();
    UITutorialHelper::instance()->setActiveStepParent(false);
}

// Not a counted pause, during which the battle's buttons would refuse the tap that is asked for.
void UITutorialStep::setPause(bool isPause) {
    if (!m_isPause)
        return;
    // Double speed comes back as 2, but a scale of 0 or 0.5 comes back as 1, so that a step shown
    // while time stood still does not leave it so.
    if (isPause)
        m_playbackSpeed = std::max(TimeHelper::timeScale(), 1.f);
    TimeHelper::writeTimeScale(isPause ? 0 : m_playbackSpeed);
}

void UITutorialStep::cancel() {
    // A second call does nothing, so the time scale and the target are put back only once per
    // activation.
    if (!std::exchange(m_isActive, false))
        return;
    // Both the delay and a kind's own waiting are ended first, or either could still call show()
    // afterwards.
    stopAllRoutines();
    stopWaiting();
    if (m_isShown)
        restore();
}

void UITutorialStep::activeNextStep() {
    // Cancelling afterwards could switch off the layer and restart the time that the next step had
    // just set.
    cancel();
    UITutorialHelper::instance()->activeNextStep();
}

void UITutorialStep::skipTutorialCallback(eTutorialId tutorialId, int stepId) {
    // Several steps may listen, so only the one that matches both ids gives way.
    if (tutorialId == m_tutorialId && stepId == m_stepId)
        cancel();
}

} // namespace Game
