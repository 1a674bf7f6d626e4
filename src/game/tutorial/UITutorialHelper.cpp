#include "game/tutorial/UITutorialHelper.h"

#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/TutorialPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/system/TutorialTables.h"
#include "game/text/StringHelper.h"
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
    withdrawStep();
    m_activeTutorialId = eTutorialId::None;
    m_activeStepId = 0;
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
    if (tutorialId != eTutorialId::Soldier)
        return GameLocalDataHelper::getInstance()->requestSetCompleteTutorial(tutorialId);
    UIComponent::sendMessage(eUIMessage::InactiveStagePauseButton);
    isSoldierTutorial = true;
}

void UITutorialHelper::activeStep(int stepId, const ActiveStepCallback& callback) {
    m_activeStepId = stepId;
    const auto step = findStep(stepId);
    if (step && step->isInView())
        step->active();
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

// Each screen may keep its own place free for it, as the lobby does beside its counters.
void UITutorialHelper::placeSkip() {
    UiRect& rect = m_skip->rect();
    if (!m_usualSkipPosition)
        m_usualSkipPosition = rect.anchoredPosition();
    rect.setAnchoredPosition(*m_usualSkipPosition);
    const auto scene = UIScene::instance<UIGameScene>();
    const Ref<Object> place = scene ? scene->tutorialSkip() : nullptr;
    if (!place)
        return;
    m_skip->setPosition(Vec3(onOurCanvas(*place), m_skip->position().z));
}

Vec2 UITutorialHelper::onOurCanvas(const Object& object) {
    // The world map's canvas has another camera than ours.
    const Camera& theirs = *object.getInParents<Canvas>()->viewer();
    const Camera& ours = *UIHelper::instance()->uiCamera();
    return ours.screenToWorld(theirs.worldToScreen(object.position()));
}

void UITutorialHelper::registStep(UITutorialStep& step) {
    m_registSteps[step.stepId()] = step;
}

// One that has gone back to its pool, or whose list is being rebuilt, gives way to the next.
bool UITutorialHelper::isRegisted(int stepId) const {
    const auto step = findStep(stepId);
    return step && (step->isActive() || (step->isLive() && !step->object().isDoomed()));
}

Ref<UITutorialStep> UITutorialHelper::findStep(int stepId) const {
    const auto found = m_registSteps.find(stepId);
    return found == m_registSteps.end() ? nullptr : found->second;
}

bool UITutorialHelper::isStepUnderWay() const {
    const auto step = findStep(m_activeStepId);
    return step && step->isActive();
}

void UITutorialHelper::withdrawStep() {
    if (const auto step = findStep(m_activeStepId))
        step->cancel();
    clearLayers();
}

void UITutorialHelper::clearLayers() {
    setActiveBlock(false);
    setActiveStepParent(false);
    setActiveSkip(false);
    for (const auto& mask : m_maskParent->children())
        mask->destroy();
}

} // namespace Game
