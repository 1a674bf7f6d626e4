/*
 * Runs a fighting entity through its life, tying stats, goals, navigation, buffs, skills and the
 * model together. attack starts a motion whose event calls attackEvent, which casts the base
 * skill, fires a bullet or strikes; a strike ends in setDamage on the target. Stat changes end in
 * applyStats, which passes the results to the model and the navigation. Death has two stages: a
 * lethal hit sets m_isDying and leaves a DeadGoal to run, and being dead is a separate state after
 * that. initialize has to come before setModel, which uses the buff manager.
 */
#include "game/entity/Agent.h"

#include "game/common/GameHelper.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/EntitySearch.h"
#include "game/goal/AttackGoal.h"
#include "game/goal/StandingGoals.h"
#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalStage.h"
#include "game/server/packet/BattlePackets.h"
#include "game/skill/BuffManager.h"
#include "game/skill/SkillHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/SkillTables.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {

namespace {

// The server keeps the last battle's cards, which must not follow the hero into the idle mode.
template <class Callback>
void withCardIds(Callback callback) {
    // Outside a stage the callback still runs, with no cards.
    if (!GameHelper::isStageScene())
        return callback(std::vector<int>());
    // A failed response skips the callback, and the stats stay as they are. Callbacks capture by
    // reference, so they must run before the request returns.
    GameLocalDataHelper::getInstance()->request(Req_GetStage(), [&](const Res_GetStage& res) {
        if (res.isSuccess())
            callback(res.stage->cardIds());
    });
}

void playSfx(int sfxId) {
    if (sfxId > 0)
        GameSoundHelper::getInstance()->playSingle(sfxId);
}

void showSkillScreenEffect(eSkillScreenEffect effect) {
    if (effect == eSkillScreenEffect::CameraShake)
        GameHelper::runCameraShake();
}

} // namespace

void Agent::Dispose() {
    m_attackingData.clearAllAttacking();
    SkillHelper::instance().forgetCaster(uuid());
    if (m_buffManager)
        m_buffManager->Dispose();
    Entity::Dispose();
}

void Agent::initialize(EntityData& data) {
    // A reference cast, so data of another type throws std::bad_cast.
    const auto& agentData = dynamic_cast<const AgentData&>(data);
    m_level = agentData.level;
    m_isMonster = agentData.isMonster;
    m_isDying = false;
    // Skill id and triggers come before the stats, since setStats reads both.
    m_skillId = getSkillId(data.id);
    initSkillTrigger(data.id);
    initStat(data.id, m_level);
    initGoalAgent(data.uuid);
    initBuffManager();
    initSfxIds(data.id);
    setEnableNavMeshAgent(false);
    m_attackingData.initialize(data.uuid, agentData.maxAttackingMeCount);
    Entity::initialize(data);
    setEnableNavMeshAgent(true);
}

void Agent::initSkillTrigger(int id) {
    if (const std::vector<int>* skillTriggerIds = getSkillTriggerIds(id))
        m_skillTrigger.initialize(*skillTriggerIds);
}

void Agent::initBuffManager() {
    if (!m_buffManager)
        m_buffManager = Object::create("BuffManager", object())->add<BuffManager>();
    m_buffManager->initialize(*this);
}

void Agent::update(float dt) {
    // A goal left over from life would replace the motion of its death.
    if (!isDead())
        m_goalAgent.update(dt);
    // Runs for the dead as well, unlike the goals above.
    m_attackingData.update();
}

void Agent::setModel(EntityModel& model, const EntityModel::EntityData& data) {
    Entity::setModel(model, data);
    // Stays null if the model is no AgentModel, hence the checks before its uses.
    m_agentModel = Ref(&model).as<AgentModel>();
    m_buffManager->attachParticles();
    // Last, because the new model has yet to receive the health and the attack speed.
    applyStats();
}

void Agent::disposeModel() {
    disposeApplyCardEffect();
    m_agentModel = {};
    Entity::disposeModel();
}

void Agent::setAttackAnimationEvent() {
    if (model())
        model()->setMotionEvent(eEntityMotionEvent::Attack, boundTo(this, &Agent::attackEvent));
}

void Agent::initHealthHud(bool isConstructing) {
    if (!m_agentModel)
        return;
    m_agentModel->initHealth(id(), m_level, isConstructing, m_stats.maxHealth());
    m_agentModel->setHealth(m_stats.health());
}

Object& Agent::buff() const {
    return m_agentModel && m_agentModel->buff() ? *m_agentModel->buff() : object();
}

void Agent::setDead() {
    m_attackingData.clearAllAttacking();
    setEnableNavMeshAgent(false);
    if (m_agentModel)
        m_agentModel->disposeHealthHud();
    playSfx(m_deadSfxId);
    Entity::setDead();
}

void Agent::setIsDead(bool isDead) {
    Entity::setIsDead(isDead);
    // Cleared on both paths: dying is over once the agent is dead or alive again, and addGoal
    // would otherwise keep dropping goals.
    m_isDying = false;
    if (!isDead)
        m_stats.setHealth(m_stats.maxHealth());
}

void Agent::setResurrection() {
    Entity::setResurrection();
    clearGoal();
    setEnableNavMeshAgent(true);
}

void Agent::endBattle() {
    Entity::endBattle();
    clearGoal();
    addGoal(Goal::empty());
}

void Agent::transformation(int newId) {
    Entity::transformation(newId);
    m_skillId = getSkillId(newId);
    initStat(newId, m_level);
}

// A living agent takes the goal, a dying one drops it silently so that nothing displaces its
// DeadGoal, and a dead one logs an error.
void Agent::addGoal(GoalPtr goal, bool isImmediately) {
    if (isDead())
        Logx::error("Failed addGoal, is dead");
    else if (!m_isDying)
        m_goalAgent.addGoal(std::move(goal), isImmediately);
}

void Agent::clearGoal() {
    m_goalAgent.clearGoal();
    // Goes straight to m_goalAgent, because addGoal refuses goals while dying.
    if (m_isDying)
        m_goalAgent.addGoal(std::make_shared<DeadGoal>(), true);
}

void Agent::setIdleGoal() {
    addGoal(std::make_shared<IdleGoal>());
}

void Agent::addAttackTargetGoal(Uuid targetUuid) {
    addGoal(std::make_shared<AttackGoal>(std::vector{targetUuid}));
}

// Also false outside a stage scene, where speed, area and enabled state are left alone.
bool Agent::isNavigating() const {
    return m_navMeshAgent && GameHelper::isStageScene();
}

void Agent::setEnableNavMeshAgent(bool isEnable) {
    if (isNavigating())
        m_navMeshAgent->setEnabled(isEnable);
}

void Agent::setNavMeshAgentScale(float scale) {
    // Scales the current radius, so calls compound: 0.5 twice turns 1 into 0.25.
    if (m_navMeshAgent)
        m_navMeshAgent->setRadius(m_navMeshAgent->radius() * scale);
}

std::optional<NavPath> Agent::calculateNavMeshPath(Vec3 target) const {
    return isNavigating() ? m_navMeshAgent->calculatePath(target) : std::nullopt;
}

void Agent::setAirUnitNavMeshSettings(bool isAirUnit) {
    if (isNavigating())
        m_navMeshAgent->setArea(isAirUnit ? NavArea::AirUnit : NavArea::Ground);
}

void Agent::setStats(int id, LocalStats baseStats) {
    withCardIds([&](const std::vector<int>& cardIds) {
        m_stats.initialize(id, entityType(), std::move(baseStats), cardIds, getEquipmentItems(), m_skillId,
                           m_skillTrigger.skillIds());
    });
}

EntityStats::UpdateData Agent::createUpdateData(std::vector<int> cardIds) const {
    return {std::move(cardIds), getEquipmentItems(), m_buffManager->buffStats()};
}

void Agent::updateStats() {
    withCardIds([&](const std::vector<int>& cardIds) {
        if (m_stats.update(createUpdateData(cardIds)))
            applyStats();
    });
}

void Agent::upgrade(int level, const LocalStats& baseStats, const std::vector<int>& cardIds) {
    m_level = level;
    m_motionWhenUpgrade = model() ? model()->getMotion() : eEntityMotion::None;
    m_stats.upgrade(baseStats, createUpdateData(cardIds));
    applyStats();
}

void Agent::applySelectCard(const std::vector<int>& cardIds, int selectCardId) {
    if (!m_stats.applySelectCard(selectCardId, createUpdateData(cardIds)))
        return;
    applyStats();
    popApplyCardEffect();
}

void Agent::popApplyCardEffect() {
    GamePoolHelper::getInstance()->pop<PoolParticle>(
        eResource::Eff_Apply_Card, boundTo(this, [this](Ref<PoolParticle> effect) {
            if (!effect)
                return;
            // The model may be gone by the time the effect arrives; it then has nothing to hang on
            // and is disposed of.
            if (!model())
                return effect->Dispose();
            disposeApplyCardEffect();
            m_applyCardEffect = effect;
            GraphicHelper::setParent(center(), effect->object());
            // A later effect may have taken the field by the time this one ends, so the field is
            // cleared only if it still holds this one.
            effect->play(PoolParticle::ePlay::AutoDestroy, boundTo(this, [this, effect] {
                             if (m_applyCardEffect == effect)
                                 m_applyCardEffect = {};
                         }));
        }));
}

// Or it would go into the pool with the model, and play for whoever takes that next.
void Agent::disposeApplyCardEffect() {
    // The field is emptied first, so an end callback raised by Dispose finds nothing of its own to
    // clear.
    if (const Ref<PoolParticle> effect = std::exchange(m_applyCardEffect, {}))
        effect->Dispose();
}

void Agent::applyStats() {
    setAttackSpeed();
    if (m_agentModel) {
        m_agentModel->setMaxHealth(m_stats.maxHealth());
        m_agentModel->setHealth(m_stats.health());
    }
    if (isNavigating())
        m_navMeshAgent->setSpeed(m_stats.moveSpeed());
}

void Agent::setAttackSpeed() {
    if (model() && m_stats.hasStat(eStat::AttackSpeed))
        model()->setAttackSpeed(m_stats.getFloatValue(eStat::AttackSpeed));
}

void Agent::setHealing(float hp) {
    Logx::assertTrue(hp > 0, "Failed setHealing hp {0}", hp);
    m_stats.setHealing(hp);
    // Passes the resulting health, not the amount healed.
    if (m_agentModel)
        m_agentModel->setHealing(m_stats.health());
}

void Agent::restoreHealth(bool isAutoRepair) {
    m_stats.setHealth(m_stats.maxHealth());
    if (m_agentModel && isAutoRepair)
        m_agentModel->setHealing(m_stats.health());
    else if (m_agentModel)
        m_agentModel->setHealth(m_stats.health());
}

void Agent::attack() {
    // Turns to the first living target; if none is left, no motion starts. The blow falls later,
    // in attackEvent.
    for (const Uuid targetUuid : m_attackingData.attackingTargetUuids()) {
        if (const Ref<Agent> target = findLivingAgent(targetUuid)) {
            setDirection(target->position());
            return setMotion(eEntityMotion::Attack, true);
        }
    }
}

// The motion's event can come after death and is then ignored. A base skill takes precedence over
// the attack type.
void Agent::attackEvent() {
    if (isDead())
        return;
    if (const int baseSkillId = getBaseSkillId(); baseSkillId > 0)
        runSkill(baseSkillId, &m_attackingData.attackingTargetUuids());
    else if (m_attackType == eAttackType::Ranged)
        fireBullet();
    else if (m_attackType == eAttackType::Melee)
        attackMelee();
}

void Agent::attackMelee() {
    playSfx(m_meleeAttackSfxId);
    runSkillTrigger(eStat::AttackChance);
    for (const Uuid targetUuid : m_attackingData.attackingTargetUuids())
        if (const Ref<Agent> target = findLivingAgent(targetUuid))
            target->setDamage(m_stats.attackPower(), m_stats.attackCount(), uuid());
}

void Agent::fireBullet() {
    runSkillTrigger(eStat::AttackChance);
    fireAt(m_attackingData.attackingTargetUuids(), 0);
}

void Agent::fireAt(const UuidSet& targetUuids, int customBulletId) {
    if (m_agentModel)
        m_agentModel->fireBullet(*this, targetUuids, customBulletId);
}

void Agent::runSkill(int skillId, const UuidSet* targetUuids) {
    // Runs before the row is looked up, so even an unknown skill id triggers it.
    runSkillTrigger(eStat::UseSkillChance);
    const auto row = rowOf<SkillRow>(skillId);
    if (!row)
        return;
    // Without a bullet the skill is created here, and missing targets become an empty set; with
    // one, missing targets are searched for from the agent's position using the skill's stats.
    if (row->bulletId() <= 0) {
        SkillHelper::instance().create(skillId, getSkillEffectIndex(), *this, targetUuids ? *targetUuids : UuidSet());
        GameSoundHelper::getInstance()->playSkill(row->sfxId());
        showSkillScreenEffect(row->screenEffect());
    } else if (targetUuids) {
        fireAt(*targetUuids, row->bulletId());
    } else {
        const LocalStats& skillStats = SkillHelper::getSkillStats(*row, m_stats.lastSkillStats().get());
        fireAt(UuidSet(EntitySearch::forSkill(entityTeam(), position(), skillStats).run()), row->bulletId());
    }
}

void Agent::runSkillTrigger(eStat statType) {
    m_skillTrigger.run(statType, *this, m_attackingData.attackingTargetUuids(), m_stats);
}

// False means that the target was already dead or dying. True means that the attack was taken,
// even if it did no damage.
bool Agent::setDamage(float attackPower, int attackCount, Uuid attackerUuid) {
    if (isDead() || m_isDying || m_stats.isDead())
        return false;
    const Ref<Agent> attacker = findLivingAgent(attackerUuid);
    // The power is adjusted once for all hits; an attacker that has died since, as with a bullet
    // in flight, leaves it as given.
    if (attacker)
        attackPower = attacker->getAttackPowerByType(attackPower, *this);
    // A count of 0 still hits once. With 5, a death on the second hit skips the last three.
    for (int hit = 0; hit < std::max(attackCount, 1); ++hit) {
        takeHit(attackPower);
        if (m_stats.isDead()) {
            beginDying(attacker);
            return true;
        }
    }
    fightBack(attackerUuid);
    runSkillTrigger(eStat::DamageTakenChance);
    return true;
}

void Agent::takeHit(float attackPower) {
    const float damage = m_stats.setDamage(attackPower);
    // A hit without damage leaves the gauge alone and shows no effect.
    if (damage <= 0 || !m_agentModel)
        return;
    m_agentModel->setHealth(m_stats.health());
    m_agentModel->showDamageEffect(damage, m_isMonster);
}

void Agent::beginDying(Ref<Agent> killer) {
    // Set before the triggers, because their skills may strike this agent again and setDamage must
    // turn them away. clearGoal relies on it too, to add the DeadGoal.
    m_isDying = true;
    if (killer)
        killer->runSkillTrigger(eStat::OnKillChance);
    runSkillTrigger(eStat::OnDeathChance);
    clearGoal();
}

void Agent::fightBack(Uuid attackerUuid) {
    if (!isEnableFightBack())
        return;
    if (const Ref<Agent> attacker = findLivingAgent(attackerUuid); attacker && isEnableFightBack(*attacker))
        addAttackTargetGoal(attackerUuid);
}

bool Agent::isEnableFightBack() const {
    if (isDead())
        return false;
    // While attacking, a castle is the one target it will leave; otherwise a skill motion in
    // progress is not interrupted.
    return m_attackingData.isAttacking() ? m_attackingData.isAttackingCastle() : !isCurMotion(eEntityMotion::Skill);
}

bool Agent::isEnableFightBack(const Entity& attacker) const {
    // Towers are answered by ranged agents alone, and agents that cannot move do not answer at
    // all.
    return isEnableMove() && (isRanged() || !attacker.isTower());
}

} // namespace Game
