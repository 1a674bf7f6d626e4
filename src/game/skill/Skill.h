#pragma once

#include "engine/scene/Object.h"
#include "game/entity/EntityTypes.h"
#include "zelnor/pool/PoolObject.h"

namespace Game {

class Agent;

// One cast on one target. It shows its effect, strikes when the effect says so, and returns to its pool.
class Skill : public PoolObject {
public:
    // Shared by all the skill objects of one cast.
    struct CasterData {
        virtual ~CasterData() = default;

        int skillId = 0;
        Uuid uuid = 0;
        eTeam team = eTeam::None;
        Vec3 modelLocalScale{1};
        float attackPower = 0;
        Vec3 attackPosition{0};
        int attackCount = 0;
        float areaRadius1 = 0;
        float areaRadius2 = 0;
        int chainCount = 0;
        int skillEffectId = 0;
        int skillAttackTypeId = 0;
        eSkillEffectActiveType skillEffectActiveType = eSkillEffectActiveType::Other;
        // Given to every enemy that the cast damages.
        int enemyBuffId = 0;
    };

    struct TargetData {
        // 0 when the cast found nobody.
        Uuid uuid = 0;
        Vec3 position{0};
    };

    // An override calls this, then loads the effect.
    virtual void initialize(std::shared_ptr<CasterData> casterData, TargetData targetData);

protected:
    static void setDamage(const CasterData& casterData, Ref<Agent> target);
    void loadSkillEffect(int effectId, float duration, float scale1, float scale2,
                         std::function<void()> damageCallback);

    std::shared_ptr<CasterData> m_casterData;
    TargetData m_targetData;
};

// Hits its target.
class NormalAttackSkill : public Skill {
public:
    void initialize(std::shared_ptr<CasterData> casterData, TargetData targetData) override;

private:
    void strike();
};

// Hits all the enemies around where its target stood, once or repeatedly.
class AreaAttackSkill : public Skill {
public:
    void initialize(std::shared_ptr<CasterData> casterData, TargetData targetData) override;

private:
    Routine coAreaAttack(float duration, float repeat);
    void damageArea() const;
};

// Hits its target, then passes the cast on to an enemy near it.
class ChainAttackSkill : public Skill {
public:
    struct ChainCasterData : CasterData {
        // Those already hit.
        UuidSet exceptionUuids;
    };

    void initialize(std::shared_ptr<CasterData> casterData, TargetData targetData) override;

private:
    Routine coChainAttack();
    void jumpFrom(Vec3 position, const ChainCasterData& chain) const;
};

// Heals its caster, whoever the target is.
class HealSkill : public Skill {
public:
    void initialize(std::shared_ptr<CasterData> casterData, TargetData targetData) override;

private:
    void heal();
};

} // namespace Game
