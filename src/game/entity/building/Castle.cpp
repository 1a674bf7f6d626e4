/*
 * Gives a castle its stats, model, motions and end. The end has two steps: setDead only tells the
 * stage who won, and explosion later marks the castle dead and shows its ruin. The fire lit by the
 * explosion is kept in m_fireEffect until resurrection or disposal removes it.
 */
#include "game/entity/building/Castle.h"

#include "game/common/SoundIds.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/model/BuildingModels.h"
#include "game/goal/DefaultGoals.h"
#include "game/helper/GameMsgHelper.h"
#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/battle/StageTables.h"
#include "game/ui/common/eUIMessage.h"
#include "game/world/StageHelper.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

REGISTER_COMPONENT(Castle);

void Castle::Dispose() {
    disposeFireEffect();
    Building::Dispose();
}

void Castle::initialize(EntityData& data) {
    Building::initialize(data);
    // The reference cast throws std::bad_cast if the data is not CastleData.
    m_rallyPosition = dynamic_cast<const CastleData&>(data).rallyPosition;
    m_isFirstHit = true;
}

void Castle::initStat(int id, int level) {
    Building::initStat(id, level);
    // The row is found by level, not by id. The callback holds id by reference, so it has to run
    // before initStat returns.
    rowOf<CastleUpgradeRow>(level)->getCastleStats([&](const LocalStats* levelStats) {
        // A copy, because the row's stats are const and a monster castle replaces the health in
        // them with the stage's own.
        LocalStats stats = *levelStats;
        if (isMonster())
            stats.setStat(eStat::Health, getMonsterHealth(), LocalValue::eValue::Int);
        setStats(id, std::move(stats));
    });
}

std::string Castle::getMonsterHealth() {
    const StageHelper& stage = StageHelper::instance();
    return std::to_string(
        GameTableHelper::instance().findRow(stage.stageId(), stage.difficulty())->monsterCastleHealth());
}

void Castle::initGoalAgent(Uuid uuid) {
    Agent::initGoalAgent(uuid, std::make_shared<CastleDefaultGoal>());
}

void Castle::loadModel(bool /*isUpgrade*/) {
    const auto data = std::make_shared<CastleModel::CastleData>();
    data->castle = this;
    Entity::loadModel<CastleModel>(rowOf<CastleRow>(id())->modelId(), data);
}

void Castle::setModel(EntityModel& model, const EntityModel::EntityData& data) {
    Building::setModel(model, data);
    setMotion(eEntityMotion::Idle, true);
}

Vec3 Castle::getHeroPosition() const {
    return model().as<CastleModel>()->heroPosition();
}

Vec3 Castle::getEntrancePosition() const {
    return model().as<CastleModel>()->entrancePosition();
}

void Castle::launch() {
    if (isDead())
        return;
    setMotion(eEntityMotion::Launch, false);
    // The reset flag is true, so the motion counts as None afterwards and the next launch can play
    // Launch again, even during Idle.
    setNextMotion(eEntityMotion::Idle, true, true);
}

bool Castle::setDamage(float attackPower, int attackCount, Uuid attackerUuid) {
    const bool isHit = Building::setDamage(attackPower, attackCount, attackerUuid);
    if (!isMonster())
        UIComponent::sendMessage(eUIMessage::ShowStageWarning);
    else if (std::exchange(m_isFirstHit, false))
        EntityHelper::instance()->additionalSpawnDue.emit(eAdditionalMonsterSpawn::FirstHitCastle);
    return isHit;
}

// Does not call the base, so the castle is not marked dead here and explosion still has that to
// do.
void Castle::setDead() {
    if (isMonster())
        GameMsgHelper::instance()->setStageSceneState(eStageSceneState::BattleSuccess, Args(false));
    else
        GameMsgHelper::instance()->setStageSceneState(eStageSceneState::BattleFail);
}

void Castle::explosion(bool isTimeOut) {
    // The qualified call skips Castle::setDead, which would send the stage its result a second
    // time.
    Building::setDead();
    setExplosionMotion(isTimeOut);
    popExplosionEffect();
    GameSoundHelper::getInstance()->playSingle(toInt(eSfx::CastleExplosion));
}

void Castle::setExplosionMotion(bool isTimeOut) {
    // Only a monster castle escapes, and only when time runs out; a player's castle explodes in
    // both cases.
    setMotion(isTimeOut && isMonster() ? eEntityMotion::Escape : eEntityMotion::Explosion, false);
}

void Castle::popExplosionEffect() {
    GamePoolHelper& pools = *GamePoolHelper::getInstance();
    pools.popEffect(eResource::CastleExplosionEffect, position());
    // The callback keeps the fire so that it can be disposed of later; the explosion effect above
    // is not kept.
    pools.popEffect(eResource::CastleFireEffect, position(), PoolParticle::ePlay::None,
                    boundTo(this, [this](Ref<PoolParticle> fire) { m_fireEffect = fire; }));
}

void Castle::setResurrection() {
    Building::setResurrection();
    disposeFireEffect();
}

void Castle::disposeFireEffect() {
    // The member is emptied before the call, so a second call finds nothing to dispose of.
    if (const Ref<PoolParticle> fire = std::exchange(m_fireEffect, {}))
        fire->Dispose();
}

} // namespace Game
