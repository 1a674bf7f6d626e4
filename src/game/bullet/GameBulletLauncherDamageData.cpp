/*
 * Carries a shot's damage from firing to impact. The constructor copies the attacker's figures,
 * setBulletRowData adds what the bullet's row says, and setDamage spends it all where the bullet
 * lands. The row must be set before impact: with the ids left at 0 there is no effect and only
 * plain damage.
 */
#include "game/bullet/GameBulletLauncherDamageData.h"

#include "game/entity/EntityHelper.h"
#include "game/helper/GamePoolHelper.h"
#include "game/skill/SkillHelper.h"
#include "game/table/battle/SkillTables.h"

namespace Game {

GameBulletLauncherDamageData::GameBulletLauncherDamageData(const Agent& attacker, Uuid target)
    : attackPower(attacker.stats().attackPower()), attackCount(attacker.stats().attackCount()),
      attackerUuid(attacker.uuid()), attackerTeam(attacker.entityTeam()),
      attackerModelLocalScale(attacker.modelLocalScale()), targetUuid(target),
      lastSkillStats(attacker.stats().lastSkillStats()) {}

void GameBulletLauncherDamageData::setBulletRowData(const BulletRow& bulletRow, int effectIndex) {
    hitEffectId = bulletRow.hitEffectId();
    hitSkillId = bulletRow.hitSkillId();
    skillEffectIndex = effectIndex;
}

void GameBulletLauncherDamageData::setDamage(Vec3 bulletPosition) {
    // The effect is independent of the damage: it appears even if the target is gone by now.
    if (hitEffectId != 0)
        GamePoolHelper::getInstance()->popEffect(hitEffectId, bulletPosition);
    if (hitSkillId > 0)
        SkillHelper::instance().create({.skillId = hitSkillId,
                                        .skillEffectIndex = skillEffectIndex,
                                        .casterUuid = attackerUuid,
                                        .casterTeam = attackerTeam,
                                        .casterModelLocalScale = attackerModelLocalScale,
                                        .attackPower = attackPower,
                                        .attackPosition = bulletPosition,
                                        .targetUuids = {targetUuid},
                                        .skillLastStats = lastSkillStats});
    else if (const Ref<Agent> target = findLivingAgent(targetUuid))
        target->setDamage(attackPower, attackCount, attackerUuid);
}

} // namespace Game
