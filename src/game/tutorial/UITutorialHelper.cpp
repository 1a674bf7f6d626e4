/*
 * Runs tutorials one step at a time and finds room on screen for what the steps show. check asks
 * whether a tutorial is due, begin starts its first step, and activeNextStep follows the table's
 * next ids until there is none and end clears up. Steps are registered by id; m_activeStepId says
 * which one is due, and onLateFrame activates, follows or withdraws it as it comes into and out of
 * view. addGuide records in m_keepClear the areas that must stay visible, and placeSkip reads
 * them, so the skip button has to be placed after the bubble and the guide.
 */
#include "game/tutorial/UITutorialHelper.h"

#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Label.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/TutorialPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/system/TutorialTables.h"
#include "game/text/StringHelper.h"
#include "game/tutorial/TutorialLayout.h"
#include "game/tutorial/UITutorialStep.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/scene/UIGameScene.h"
#include "game/ui/common/widget/UIGameToastMsg.h"

namespace Game {

REGISTER_COMPONENT(UITutorialHelper);

void GameLocalDataHelper::requestIsActiveTutorial(std::vector<eTutorialId> tutorialIds, int enterStageId,
                                                  const std::function<void(bool)>& activeStepCallback) {
    onSuccess(Req_IsActiveTutorial{.tutorialIds = std::move(tutorialIds), .enterStageId = enterStageId},
              [&](const Res_IsActiveTutorial& res) {
                  if (res.isActive)
                      UITutorialHelper::instance()->begin(res.tutorialId, activeStepCallback);
                  else
                      callIfSet(activeStepCallback, false);
              });
}

void UITutorialHelper::describe(Fields<UITutorialHelper>& f) {
    f("m_canvas", &UITutorialHelper::m_canvas)("m_safeArea", &UITutorialHelper::m_safeArea);
    f("m_block", &UITutorialHelper::m_block)("m_stepParent", &UITutorialHelper::m_stepParent);
    f("m_maskParent", &UITutorialHelper::m_maskParent)("m_skip", &UITutorialHelper::m_skip);
    f("m_guide", &UITutorialHelper::m_guide);
    f.method("onSkip", &UITutorialHelper::onSkip);
}

void UITutorialHelper::check(std::vector<eTutorialId> tutorialIds, int enterStageId,
                             const ActiveStepCallback& callback) {
    if (isNullInstance())
        return callIfSet(callback, false);
    GameLocalDataHelper::getInstance()->requestIsActiveTutorial(std::move(tutorialIds), enterStageId, callback);
}

bool UITutorialHelper::isActiveTutorial(eTutorialId tutorialId) {
    return !isNullInstance() && instance()->m_activeTutorialId == tutorialId;
}

bool UITutorialHelper::isActiveStageTutorial() {
    using enum eTutorialId;
    return isActiveTutorial(Soldier) || isActiveTutorial(Building) || isActiveTutorial(Hero);
}

bool UITutorialHelper::isActiveStep(int stepId) {
    return !isNullInstance() && instance()->m_activeStepId == stepId;
}

void UITutorialHelper::initialize(OrderedSet<int> completedIds) {
    m_completedIds = std::move(completedIds);
    clearLayers();
}

void UITutorialHelper::initScene() {
    m_canvas->camera = UIHelper::instance()->uiCamera();
    // Cancels the current step while m_activeStepId still names it; with the id zeroed first, that
    // step would not be found.
    withdrawStep();
    m_activeTutorialId = eTutorialId::None;
    m_activeStepId = 0;
    // Steps whose objects are gone read as null and are dropped; live ones stay registered.
    std::erase_if(m_registSteps, [](const auto& entry) { return !entry.second; });
}

// The back key can close a step's window or open another over it. The step then waits until it is in view again.
void UITutorialHelper::onLateFrame() {
    if (m_activeStepId == 0)
        return;
    const auto step = findStep(m_activeStepId);
    if (!step || !step->isInView())
        withdrawStep();
    else if (step->isActive())
        step->follow();
    else
        step->active();
}

void UITutorialHelper::begin(eTutorialId tutorialId, const ActiveStepCallback& activeStepCallback) {
    // It stays due, and begins the next time it is asked for.
    if (isStepUnderWay())
        return callIfSet(activeStepCallback, false);
    m_activeTutorialId = tutorialId;
    activeStep(tableOf<TutorialStepTable>().getFirstStepId(tutorialId), activeStepCallback);
    // Tutorials other than Soldier are reported complete as soon as they begin, so one broken off
    // midway is already reported. Soldier is not reported here.
    if (tutorialId != eTutorialId::Soldier)
        return GameLocalDataHelper::getInstance()->requestSetCompleteTutorial(tutorialId);
    UIComponent::sendMessage(eUIMessage::InactiveStagePauseButton);
    isSoldierTutorial = true;
}

void UITutorialHelper::activeStep(int stepId, const ActiveStepCallback& callback) {
    m_activeStepId = stepId;
    // Cleared before the step is activated, because activation may fill it again through addGuide.
    m_keepClear.clear();
    const auto step = findStep(stepId);
    if (step && step->isInView())
        step->active();
    // True means that the step is registered, not that it shows: one that is out of view is left
    // to onLateFrame.
    callIfSet(callback, static_cast<bool>(step));
}

void UITutorialHelper::activeNextStep() {
    if (m_activeStepId == 0)
        return;
    if (const int nextId = rowOf<TutorialStepRow>(m_activeStepId)->nextId())
        activeStep(nextId);
    else
        end();
}

void UITutorialHelper::onSkip() {
    // The request and the message must come before end, which resets the tutorial and step ids
    // that they carry.
    GameLocalDataHelper::getInstance()->requestSetCompleteTutorial(m_activeTutorialId);
    UIComponent::sendMessage(eUIMessage::SkipTutorial, m_activeTutorialId, m_activeStepId);
    end();
}

void UITutorialHelper::end() {
    const eTutorialId tutorialId = std::exchange(m_activeTutorialId, eTutorialId::None);
    GameFirebaseHelper::instance().logTutorialEvent(tutorialId);
    if (const int msgId = rowOf<TutorialRow>(toInt(tutorialId))->completeMsgId(); msgId > 0)
        UIGameToastMsg::create(StringHelper::get(msgId));
    m_completedIds.insert(toInt(tutorialId));
    // Unregisters the tutorial's steps, so that findStep no longer returns them even if their
    // objects live on.
    for (const auto& row : tableOf<TutorialStepTable>().getRows(tutorialId))
        m_registSteps.erase(row->id());
    m_activeStepId = 0;
    clearLayers();
}

void UITutorialHelper::setActiveSkip(bool isActive) {
    if (isActive)
        placeSkip();
    m_skip->setActive(isActive);
}

// Each screen may keep places free for it, as the lobby does beside its counters.
void UITutorialHelper::placeSkip() {
    UiRect& rect = m_skip->rect();
    // Remembered only the first time, before anything here moves the button; later its position
    // may be one of the scene's places.
    if (!m_usualSkipPosition)
        m_usualSkipPosition = rect.anchoredPosition();
    rect.setAnchoredPosition(*m_usualSkipPosition);
    const auto scene = UIScene::instance<UIGameScene>();
    if (!scene)
        return;
    const auto standAt = [&](const Object& place) {
        m_skip->setPosition(Vec3(onOurCanvas(place), m_skip->position().z));
    };
    for (const Ref<Object>& place : scene->tutorialSkips()) {
        standAt(*place);
        const Rect area = TutorialLayout::areaOf(*m_skip);
        if (TutorialLayout::isClear(area, screen(), m_keepClear) && !TutorialLayout::coversText(area, object()))
            return;
    }
    // No place was clear, and the loop has left the button at the last one tried, so it goes to
    // the first.
    if (!scene->tutorialSkips().empty())
        standAt(*scene->tutorialSkips().front());
}

namespace {

// Where the guide stands on the bubble. For aboveRight, anchor {1, 1} is the bubble's top right
// corner, pivot {0.5, 0} is the middle of the guide's lower edge, and position {-62, -12} puts
// that point 62 units left of the corner and 12 below it, so that the guide overlaps the bubble's
// top a little.
struct Perch {
    Vec2 anchor;
    Vec2 pivot;
    Vec2 position;
};

// In UI units: how far, and in what steps, a bubble is moved to leave what is to be read in sight.
constexpr float farthestAway = 240;
// In steps of 12, the last offset tried is 192, while the 240 above is reached exactly.
constexpr float farthestAside = 200;
constexpr float moveStep = 12;
// In UI units, the widths that a bubble tries when it finds no place at its own, as long as its words fit.
constexpr std::array narrowerWidths{290.f, 250.f, 210.f};

} // namespace

// Hangs the guide on the bubble and settles where both stand. placeClear first moves the bubble,
// trying the perches at each place where the bubble itself is clear; if that fails, the bubble
// stays and the guide alone looks for the least bad perch. The order of the perches decides
// between several that fit.
void UITutorialHelper::addGuide(Object& toolTip, UIToolTip::eArrowAnchor tip, std::vector<Rect> keepClear, Rect room) {
    constexpr Perch aboveLeft{{0, 1}, {0.5f, 0}, {62, -12}}, aboveRight{{1, 1}, {0.5f, 0}, {-62, -12}};
    constexpr Perch besideLeft{{0, 0}, {1, 0}, {6, 0}}, besideRight{{1, 0}, {0, 0}, {-6, 0}};
    using enum UIToolTip::eArrowAnchor;
    Object& bubble = toolTip.resolveBelow("Bubble");
    const bool isBubbleOnTheRight = bubble.position().x > object().position().x;
    // The guide prefers the end of the bubble away from the tip. A U or D tip counts as left when
    // the bubble is not to the right of the helper's own position, and then the perches on the
    // right come first.
    const bool isTipOnTheLeft = tip == LC || tip == LB || ((tip == U || tip == D) && !isBubbleOnTheRight);
    const std::array perches = isTipOnTheLeft ? std::array{aboveRight, besideRight, aboveLeft, besideLeft}
                                              : std::array{aboveLeft, besideLeft, aboveRight, besideRight};

    const Ref<Object> guide = m_guide->instantiate(bubble);
    guide->setActive(true);
    // Measured as the bubble will stand once it has popped open.
    Object& pop = *bubble.parent();
    const Vec3 popScale = pop.localScale();
    pop.setLocalScale(Vec3(1));
    const auto perchAt = [&](const Perch& perch) {
        guide->rect().setAnchors(perch.anchor, perch.anchor);
        guide->rect().setPivot(perch.pivot);
        guide->rect().setAnchoredPosition(perch.position);
        return TutorialLayout::areaOf(*guide);
    };
    // any_of stops at the first clear perch and placeClear then returns at once, so the guide is
    // left standing there and needs no further placing.
    if (!placeClear(toolTip, tip, keepClear, room, [&](std::span<const Rect> inSight) {
            return std::ranges::any_of(
                perches, [&](const Perch& perch) { return TutorialLayout::isClear(perchAt(perch), room, inSight); });
        })) {
        const auto firstWhere = [&](bool mayHideText, std::span<const Rect> kept) {
            return std::ranges::find_if(perches, [&](const Perch& perch) {
                const Rect area = perchAt(perch);
                return TutorialLayout::isClear(area, screen(), kept) &&
                       (mayHideText || !TutorialLayout::coversText(area, object()));
            });
        };
        // Failing that, it may hide a text, but not what the step is about; at worst, it stays on screen.
        auto chosen = firstWhere(false, keepClear);
        if (chosen == perches.end())
            chosen = firstWhere(true, keepClear);
        if (chosen == perches.end())
            chosen = firstWhere(true, {});
        // A fruitless search leaves the guide on the last perch it tried, so the choice has to be
        // applied once more.
        perchAt(chosen == perches.end() ? perches.front() : *chosen);
    }
    // Both areas are taken before popScale is put back; after that they would follow the current
    // size of the pop animation.
    keepClear.push_back(TutorialLayout::areaOf(bubble));
    keepClear.push_back(TutorialLayout::areaOf(*guide));
    pop.setLocalScale(popScale);
    m_keepClear = std::move(keepClear);
    // A skip button that already shows was placed without regard to this bubble, so it is placed
    // anew; a hidden one is placed by setActiveSkip.
    if (m_skip->isActiveSelf())
        placeSkip();
}

// Moves the bubble away from its tip, and then aside as well, to the nearest place where it and the guide, placed by
// `perchGuide`, leave in sight every text and control and what the step keeps clear; failing that, narrower and taller.
// Where there is none, it stays.
bool UITutorialHelper::placeClear(Object& toolTip, UIToolTip::eArrowAnchor tip, std::span<const Rect> keepClear,
                                  const Rect& room, const std::function<bool(std::span<const Rect>)>& perchGuide) {
    Object& bubble = toolTip.resolveBelow("Bubble");
    std::vector<Rect> inSight = TutorialLayout::textsAndControls(object(), toolTip);
    inSight.insert(inSight.end(), keepClear.begin(), keepClear.end());
    const Vec2 away = TutorialLayout::awayFromTip(tip);
    // Swapping x and y gives a direction at right angles: {0, -1} becomes {-1, 0}. Its sign does
    // not matter, as both sides are tried.
    const Vec2 aside(away.y, away.x);
    const Vec3 start = toolTip.localPosition();
    const Vec2 size = bubble.rect().sizeDelta();
    const auto setWidth = [&](float width) {
        bubble.rect().setSizeDelta({width, size.y});
        // Its height follows, and with it where its tip lies.
        toolTip.get<UIToolTip>()->setArrowAnchor(tip);
    };
    const Label& text = *bubble.resolveBelow("Text").get<Label>();
    std::vector<float> widths{size.x};
    widths.insert(widths.end(), narrowerWidths.begin(), narrowerWidths.end());
    for (const float width : widths) {
        setWidth(width);
        if (!text.metrics().fits)
            continue;
        // At each distance from the tip, the sideways offsets are tried before going farther: 0,
        // then 12 to either side, and so on to 192, then the same again from 12 away. That makes
        // up to 21 distances by 17 offsets for each width, so the checks inside run often when the
        // screen is crowded.
        for (float along = 0; along <= farthestAway; along += moveStep)
            for (float offset = 0; offset <= farthestAside; offset += moveStep)
                for (const float side : {offset, -offset}) {
                    toolTip.setLocalPosition(start + Vec3(away * along + aside * side, 0));
                    if (TutorialLayout::isClear(TutorialLayout::areaOf(bubble), room, inSight) && perchGuide(inSight))
                        return true;
                }
    }
    // Puts back width and position, so that the fallback in addGuide works from the bubble as it
    // came.
    setWidth(size.x);
    toolTip.setLocalPosition(start);
    return false;
}

Rect UITutorialHelper::screen() const {
    return m_safeArea->rect().worldBounds();
}

Vec2 UITutorialHelper::onOurCanvas(const Object& object) {
    return TutorialLayout::onOurCanvas(object, object.position());
}

void UITutorialHelper::registStep(UITutorialStep& step) {
    m_registSteps[step.stepId()] = step;
}

// One that has gone back to its pool, or whose list is being rebuilt, gives way to the next.
bool UITutorialHelper::isRegisted(int stepId) const {
    const auto step = findStep(stepId);
    // An active step keeps its id even when it is not live; an idle one must be live and not about
    // to be destroyed.
    return step && (step->isActive() || (step->isLive() && !step->object().isDoomed()));
}

Ref<UITutorialStep> UITutorialHelper::findStep(int stepId) const {
    const auto found = m_registSteps.find(stepId);
    return found == m_registSteps.end() ? nullptr : found->second;
}

// A current step that is waiting out of view does not count, so begin may replace its tutorial.
bool UITutorialHelper::isStepUnderWay() const {
    const auto step = findStep(m_activeStepId);
    return step && step->isActive();
}

void UITutorialHelper::withdrawStep() {
    // The step puts its own things back first; clearLayers then removes what is left.
    if (const auto step = findStep(m_activeStepId))
        step->cancel();
    clearLayers();
}

void UITutorialHelper::clearLayers() {
    m_keepClear.clear();
    setActiveBlock(false);
    setActiveStepParent(false);
    setActiveSkip(false);
    for (const auto& mask : m_maskParent->children())
        mask->destroy();
}

} // namespace Game
