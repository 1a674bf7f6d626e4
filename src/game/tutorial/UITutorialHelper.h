#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/ui/Canvas.h"
#include "game/common/ProgressEnums.h"
#include "game/ui/common/widget/UIToolTip.h"
#include "zelnor/common/ComponentSingleton.h"

#include <map>

namespace Game {

using namespace Zelnor;

class UITutorialStep;

// Runs one tutorial at a time along the TutorialStep table, on a canvas of its own above every screen. It exists only
// if some tutorial was unfinished at start-up; the static functions are for callers that do not care.
class UITutorialHelper : public ComponentSingleton<UITutorialHelper> {
public:
    // Told whether the first step is in the scene.
    using ActiveStepCallback = std::function<void(bool isActive)>;

    static void describe(Fields<UITutorialHelper>& f);

    // Begins the first of them that is due.
    static void check(std::vector<eTutorialId> tutorialIds, int enterStageId = 0,
                      const ActiveStepCallback& callback = {});
    static bool isActiveTutorial(eTutorialId tutorialId);
    static bool isActiveStageTutorial();
    static bool isSoldierBattle() { return !isNullInstance() && instance()->isSoldierTutorial; }
    static bool isActiveStep(int stepId);

    void initialize(OrderedSet<int> completedIds);
    // No tutorial outlasts its scene.
    void initScene();
    void onLateFrame() override;

    void begin(eTutorialId tutorialId, const ActiveStepCallback& activeStepCallback);
    void activeNextStep();
    void onSkip();

    void registStep(UITutorialStep& step);
    bool isRegisted(int stepId) const;
    bool isCompleted(eTutorialId tutorialId) const { return m_completedIds.contains(toInt(tutorialId)); }
    int activeStepId() const { return m_activeStepId; }

    void setActiveBlock(bool isActive) { m_block->setActive(isActive); }
    void setActiveStepParent(bool isActive) { m_stepParent->setActive(isActive); }
    void setActiveSkip(bool isActive);
    Ref<Object> stepParent() const { return m_stepParent; }
    Ref<Object> maskParent() const { return m_maskParent; }
    UiRect& rtCanvas() const { return m_canvas->object().rect(); }
    UiRect& rtSafeArea() const { return m_safeArea->rect(); }
    // Where an object of any screen canvas lies on the tutorial's.
    static Vec2 onOurCanvas(const Object& object);
    // Perches the guide on the bubble of a tooltip, at the first place that hides neither a text nor `keepClear`:
    // above the end away from the tip, beside it, then at the tip's end; the bubble first moves, inside `room`, to
    // where both hide nothing. The skip button then keeps clear of them all.
    void addGuide(Object& toolTip, UIToolTip::eArrowAnchor tip, std::vector<Rect> keepClear, Rect room);
    // The part of the screen that the tutorial's things may take.
    Rect screen() const;

    // From the start of the soldier tutorial until its battle is won.
    bool isSoldierTutorial = false;

private:
    void activeStep(int stepId, const ActiveStepCallback& callback = {});
    void end();
    Ref<UITutorialStep> findStep(int stepId) const;
    bool isStepUnderWay() const;
    void withdrawStep();
    void clearLayers();
    void placeSkip();
    bool placeClear(Object& toolTip, UIToolTip::eArrowAnchor tip, std::span<const Rect> keepClear, const Rect& room,
                    const std::function<bool(std::span<const Rect>)>& perchGuide);

    Ref<Canvas> m_canvas;
    Ref<Object> m_safeArea;
    Ref<Object> m_block;
    Ref<Object> m_stepParent;
    Ref<Object> m_maskParent;
    Ref<Object> m_skip;
    Ref<Object> m_guide;
    std::optional<Vec2> m_usualSkipPosition;
    // What the shown step's things cover.
    std::vector<Rect> m_keepClear;
    eTutorialId m_activeTutorialId = eTutorialId::None;
    int m_activeStepId = 0;
    OrderedSet<int> m_completedIds;
    std::map<int, Ref<UITutorialStep>> m_registSteps;
};

} // namespace Game
