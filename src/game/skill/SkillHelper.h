#pragma once

#include "engine/core/Clock.h"
#include "game/skill/Skill.h"
#include "zelnor/common/PlainSingleton.h"

#include <unordered_map>

namespace Game {

class LocalSkillStats;
class LocalStats;
class SkillRow;

// Casts skills: applies their buffs, finds their targets and keeps each caster's cooldowns.
class SkillHelper : public PlainSingleton<SkillHelper> {
public:
    struct SkillData {
        int skillId = 0;
        int skillEffectIndex = 0;
        Uuid casterUuid = 0;
        eTeam casterTeam = eTeam::None;
        Vec3 casterModelLocalScale{1};
        float attackPower = 0;
        Vec3 attackPosition{0};
        // Without any, the skill finds its own.
        UuidSet targetUuids;
        std::shared_ptr<const LocalSkillStats> skillLastStats;
    };

    // The skill's stats as cards and equipment have raised them, or else as its row has them.
    static const LocalStats& getSkillStats(const SkillRow& row, const LocalSkillStats* skillLastStats);
    static void runSkill(eSkillAttackType skillAttackType, std::shared_ptr<Skill::CasterData> casterData,
                         Skill::TargetData targetData);

    // Both do nothing while the caster's cooldown for the skill runs.
    void create(int skillId, int skillEffectIndex, const Agent& caster, const UuidSet& targetUuids);
    void create(const SkillData& skillData);

    // By the wall clock, so they also run while the game is paused.
    bool isCoolTime(Uuid entityUuid, int skillId) const;
    // 0 when none runs.
    float getSecondsLeft(Uuid entityUuid, int skillId) const;
    void setCoolTime(Uuid entityUuid, int skillId, int seconds);
    void forgetCaster(Uuid entityUuid) { m_entityCoolTimeDatas.erase(entityUuid); }

private:
    struct EntityCoolTimeData {
        std::unordered_map<int, Ticks> coolTimes;
    };

    std::unordered_map<Uuid, EntityCoolTimeData> m_entityCoolTimeDatas;
};

} // namespace Game
