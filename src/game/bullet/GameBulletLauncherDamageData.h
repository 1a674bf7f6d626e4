#pragma once

#include "game/entity/EntityTypes.h"
#include "zelnor/motion/bullet/BulletLauncher.h"

namespace Game {

class Agent;
class BulletRow;
class LocalSkillStats;

// What one shot carries. It is all taken at the moment of firing, so the shot outlives its shooter.
struct GameBulletLauncherDamageData : BulletLauncher::DamageData {
    GameBulletLauncherDamageData(const Agent& attacker, Uuid target);

    void setBulletRowData(const BulletRow& bulletRow, int effectIndex);
    // Casts the hit skill if there is one, and else deals plain damage.
    void setDamage(Vec3 bulletPosition) override;

    float attackPower;
    int attackCount;
    Uuid attackerUuid;
    eTeam attackerTeam;
    Vec3 attackerModelLocalScale;
    Uuid targetUuid;
    int hitEffectId = 0;
    int hitSkillId = 0;
    int skillEffectIndex = 0;
    std::shared_ptr<const LocalSkillStats> lastSkillStats;
};

} // namespace Game
