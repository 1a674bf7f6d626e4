/*
 * Runs a tower's construction and clears up after its end. A new model decides whether there is
 * anything to build; if so, a routine waits out the time, at once in battle or else from
 * beginBattle. m_isConstructing covers both the waiting and the work, while m_coConstruction is
 * set only once work has begun. Completion shows the tower and plays Birth, while death, explosion
 * and disposal cancel the work.
 */
#include "game/entity/building/Tower.h"

#include "game/common/GameHelper.h"
#include "game/common/SoundIds.h"
#include "game/entity/model/BuildingModels.h"
#include "game/goal/DefaultGoals.h"
#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/common/hud/UIConstructionTimeHud.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

void Tower::Dispose() {
    cancelConstruction();
    Building::Dispose();
}

void Tower::initialize(EntityData& data) {
    // Throws std::bad_cast if the data is not TowerData.
    const auto& towerData = dynamic_cast<const TowerData&>(data);
    m_mapPointId = towerData.mapPointId;
    m_orderMineral = towerData.orderMineral;
    // A reused tower may still have this set from an earlier rebuilding.
    m_isReconstruction = false;
    Building::initialize(data);
}

void Tower::initGoalAgent(Uuid uuid) {
    Agent::initGoalAgent(uuid, std::make_shared<TowerDefaultGoal>());
}

bool Tower::isUpgradeModel(const EntityModel::EntityData& data) {
    const auto* buildingData = dynamic_cast<const BuildingModel::BuildingData*>(&data);
    // Data of another type, such as a wreck's, counts as no upgrade.
    return buildingData && buildingData->isUpgrade;
}

void Tower::setModel(EntityModel& model, const EntityModel::EntityData& data) {
    const Ref<AgentModel> standing = Ref(&model).as<AgentModel>();
    const bool isUpgrade = isUpgradeModel(data);
    // Has to come before the base call, which hands isConstructing() to the health HUD. An upgrade
    // does not start construction anew.
    if (standing && !isUpgrade)
        initConstruction(*standing);
    Building::setModel(model, data);
    if (isUpgrade)
        setMotion(motionWhenUpgrade(), true);
    // A tower upgraded while unfinished gets a new model in the look of its present stage: a ghost
    // if the work is waiting, hidden if it is running.
    if (isUpgrade && m_isConstructing)
        showConstruction(*standing, m_coConstruction.isRunning());
}

void Tower::loadWreck() {
    const auto data = std::make_shared<TowerDestroyedModel::Data>();
    data->tower = this;
    Entity::loadModel<TowerDestroyedModel>(eResource::TowerDestroyedModel, data);
}

void Tower::initConstruction(AgentModel& model) {
    const DebugSettings& debug = *DebugSettings::instance();
    const bool isOverridden = debug.isDebug() && debug.battle().constructionTime > 0;
    // A debug time counts only in debug mode and above 0. With 3 set there, every tower takes 3
    // seconds; with 0, each takes its own time.
    m_constructionTime = isOverridden ? debug.battle().constructionTime : getConstructionTime(m_isReconstruction);
    // A time of 0 means that the tower stands at once, with neither HUD nor routine.
    m_isConstructing = m_constructionTime > 0;
    if (!m_isConstructing)
        return;
    // Requested before the routine, which starts the countdown on the HUD if it is there.
    createConstructionTimeHud(model);
    if (GameHelper::isBattleState())
        m_coConstruction = startRoutine(coConstruction(model));
    else
        showConstruction(model, false);
}

void Tower::createConstructionTimeHud(AgentModel& model) {
    GamePoolHelper::getInstance()->createConstructionTimeHud(
        model.center(), entityTeam(), m_constructionTime,
        boundTo(this, [this](Ref<UIConstructionTimeHud> hud) { m_constructionTimeHud = hud; }));
}

// A ghost until the work starts, and then nothing but the dust.
void Tower::showConstruction(AgentModel& model, bool isStarted) const {
    model.setActiveModelRenderer(!isStarted);
    model.setModelAlpha(isStarted ? 1 : GameSettings::instance()->entity().building.cunstrunctionAlpha);
}

void Tower::beginBattle() {
    Building::beginBattle();
    // Starts the work that was put off outside battle; a routine already set is not doubled.
    if (m_isConstructing && !m_coConstruction)
        m_coConstruction = startRoutine(coConstruction(agentModel()));
}

Routine Tower::coConstruction(Ref<AgentModel> model) {
    showConstruction(*model, true);
    if (m_constructionTimeHud)
        m_constructionTimeHud->start(m_constructionTime);
    GamePoolHelper::getInstance()->popEffect(
        eResource::BuildingConstructionEffect, position(), PoolParticle::ePlay::None,
        boundTo(this, [this](Ref<PoolParticle> effect) { m_constructionEffect = effect; }));
    co_await waitSeconds(static_cast<float>(m_constructionTime));
    completeConstruction();
}

void Tower::completeConstruction() {
    // Asks for the model again, as an upgrade during the work may have replaced the one the
    // routine was given.
    agentModel()->setActiveModelRenderer(true);
    setMotion(eEntityMotion::Birth, false);
    disposeConsturctionEffect();
    m_isConstructing = false;
    // This runs at the end of the routine itself, so the handle is dropped and not stopped.
    m_coConstruction = {};
    // It returns to its pool by itself.
    m_constructionTimeHud = {};
    clearGoal();
    UIComponent::sendMessage(eUIMessage::CompleteConstructionTower, uuid());
    GameSoundHelper::getInstance()->playSingle(toInt(eSfx::TowerCompleted));
}

void Tower::cancelConstruction() {
    disposeConsturctionEffect();
    stopConstruction();
    disposeConstructionTimeHud();
}

void Tower::stopConstruction() {
    m_isConstructing = false;
    // The member is emptied first, so beginBattle and setModel no longer see a running routine.
    std::exchange(m_coConstruction, {}).stop();
}

void Tower::disposeConsturctionEffect() {
    if (const Ref<PoolParticle> effect = std::exchange(m_constructionEffect, {}))
        effect->Dispose();
}

void Tower::disposeConstructionTimeHud() {
    if (const Ref<UIConstructionTimeHud> hud = std::exchange(m_constructionTimeHud, {}))
        hud->Dispose();
}

void Tower::loadBoomEffect() const {
    GamePoolHelper::getInstance()->createBoomEffect(centerPosition());
}

void Tower::setDead() {
    loadBoomEffect();
    Building::setDead();
    // Only after the base call, which reads isConstructing() to decide whether a wreck is left.
    // Cancelling earlier would give an unfinished tower one.
    cancelConstruction();
    GameSoundHelper::getInstance()->playSingle(toInt(eSfx::TowerDestroyed));
}

void Tower::explosion(bool isTimeOut) {
    // This path does not pass through Tower::setDead, so it has to cancel the construction itself,
    // and it brings neither the boom effect nor the sound.
    Building::explosion(isTimeOut);
    cancelConstruction();
}

void Tower::setResurrection() {
    // Set before the base call, so that a model loaded from there on is given the rebuilding time.
    m_isReconstruction = true;
    Building::setResurrection();
}

} // namespace Game
