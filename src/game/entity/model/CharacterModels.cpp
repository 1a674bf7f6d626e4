/*
 * Gives heroes, monsters and soldiers their bullets, each read by entity id from the table of that
 * kind, and starts them in a looping idle motion. Heroes and miners can also show an amount of
 * mineral, through the shared pool.
 */
#include "game/entity/model/CharacterModels.h"

#include "game/helper/GamePoolHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/table/battle/MonsterTables.h"

namespace Game {

REGISTER_COMPONENT(HeroModel);
REGISTER_COMPONENT(MonsterModel);
REGISTER_COMPONENT(SoldierModel);
REGISTER_COMPONENT(MinerModel);

void CharacterModel::initialize(const EntityData& data) {
    AgentModel::initialize(data);
    // Comes after the base call, so Idle is what remains whatever motion the base may have set.
    setMotion(eEntityMotion::Idle, true);
}

void HeroModel::createMineMineralHud(int mineral) {
    GamePoolHelper::getInstance()->createMineMineralHud(damageHudParent(), mineral);
}

void HeroModel::initBulletLauncher(int entityId) {
    setBullet(rowOf<HeroRow>(entityId)->bulletId());
}

void MonsterModel::initBulletLauncher(int entityId) {
    setBullet(rowOf<MonsterRow>(entityId)->bulletId());
}

void SoldierModel::initBulletLauncher(int entityId) {
    setBullet(rowOf<SoldierRow>(entityId)->bulletId());
}

void MinerModel::createMineMineralHud(int mineral) {
    // Hangs from the miner's own marker, where the hero uses its damageHudParent().
    GamePoolHelper::getInstance()->createMineMineralHud(m_mineMineralHudParent, mineral);
}

} // namespace Game
