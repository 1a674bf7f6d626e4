/*
 * Brings a monster into the scene and pays out for its death. initialize() gathers values from the
 * table row and the spawn request into members, which initStat() then turns into stats. setDead()
 * chooses the reward by scene: a mineral drop and hunting value on the stage, a signal and a
 * respite message in the AFK scene, and nothing more elsewhere.
 */
#include "game/entity/character/Monster.h"

#include "game/common/GameHelper.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/model/CharacterModels.h"
#include "game/goal/DefaultGoals.h"
#include "game/helper/GameMsgHelper.h"
#include "game/helper/GamePoolHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/MonsterTables.h"
#include "game/ui/common/eUIMessage.h"
#include "game/world/StageHelper.h"
#include "game/world/messages/GameMsg.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

REGISTER_COMPONENT(Monster);

void Monster::initialize(EntityData& data) {
    const auto& monsterData = dynamic_cast<const MonsterData&>(data);
    const auto row = rowOf<MonsterRow>(data.id);
    m_huntingValue = row->huntingValue();
    m_isAirUnit = row->isAirUnit();
    setAirUnitNavMeshSettings(m_isAirUnit);
    // This and the health multiplier must be in place before initStat() runs, as it reads both.
    m_afkStats = monsterData.afkStats;
    m_healthMultiplier = monsterData.healthMultiplier;
    Character::initialize(data);
    // Set after the base call, so code running inside that call can't count on spawnData() yet.
    m_spawnData = monsterData.spawnData;
    if (row->isBoss())
        UIComponent::sendMessage(eUIMessage::EnterBoss, data.id);
}

void Monster::initStat(int id, int level) {
    Character::initStat(id, level);
    // A copy, so that the multiplier changes neither the table row nor m_afkStats. Otherwise a
    // second initStat() would multiply the health twice.
    LocalStats baseStats = m_afkStats ? *m_afkStats : rowOf<MonsterRow>(id)->getStats(level);
    baseStats.applyRatio(eStat::Health, m_healthMultiplier);
    setStats(id, std::move(baseStats));
}

const std::vector<int>* Monster::getSkillTriggerIds(int id) const {
    return &rowOf<MonsterRow>(id)->skillTriggerIds();
}

void Monster::initGoalAgent(Uuid uuid) {
    Agent::initGoalAgent(uuid, std::make_shared<MonsterDefaultGoal>());
}

void Monster::initSfxIds(int id) {
    const auto row = rowOf<MonsterRow>(id);
    m_meleeAttackSfxId = row->meleeAttackSfxId();
    m_deadSfxId = row->deadSfxId();
}

void Monster::loadModel(bool /*isUpgrade*/) {
    const auto row = rowOf<MonsterRow>(id());
    setAttackType(row->attackType());
    Entity::loadModel<MonsterModel>(row->modelId());
}

void Monster::setDead() {
    Character::setDead();
    if (GameHelper::isStageScene()) {
        GamePoolHelper::getInstance()->createDropMineralHud(object(), id());
        StageHelper::instance().addMonsterHuntingValue(m_huntingValue);
    } else if (GameHelper::isAFKScene()) {
        EntityHelper::instance()->afkMonsterDied.emit(id(), position());
        GameMsgHelper::instance()->add(std::make_shared<SetAFKSceneStateMsg>(eAFKSceneState::Respite));
    }
}

} // namespace Game
