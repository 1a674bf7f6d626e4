/*
 * Turns a request to cast into skill objects from the pool. The overload that takes an Agent packs
 * a SkillData for the other one, which checks the row and the cooldown, builds one CasterData,
 * applies the buff, settles the targets and calls runSkill for each living one. All the skill
 * objects of a cast share that CasterData, so it has to be complete before the first runSkill.
 * Cooldowns are stored as end times, by caster and then by skill.
 */
#include "game/skill/SkillHelper.h"

#include "game/common/GameHelper.h"
#include "game/common/ResourceIds.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/EntitySearch.h"
#include "game/helper/GamePoolHelper.h"
#include "game/skill/BuffManager.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/SkillTables.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

namespace {

eResource resourceOf(eSkillAttackType type) {
    switch (type) {
    case eSkillAttackType::AreaAttack: return eResource::AreaAttackSkill;
    case eSkillAttackType::ChainAttack: return eResource::ChainAttackSkill;
    case eSkillAttackType::Heal: return eResource::HealSkill;
    // A type without a case of its own is cast as a normal attack.
    default: return eResource::NormalAttackSkill;
    }
}

std::shared_ptr<Skill::CasterData> makeCasterData(const SkillHelper::SkillData& request, const SkillRow& row,
                                                  const LocalStats& stats) {
    // A chain attack needs the derived type, because its skill objects share the list of those
    // already hit through this same pointer.
    std::shared_ptr<Skill::CasterData> data = row.skillAttackType() == eSkillAttackType::ChainAttack
                                                  ? std::make_shared<ChainAttackSkill::ChainCasterData>()
                                                  : std::make_shared<Skill::CasterData>();
    const float multiplier = stats.getFloatValue(eStat::AttackMultiplier);
    data->skillId = request.skillId;
    data->uuid = request.casterUuid;
    data->team = request.casterTeam;
    data->modelLocalScale = request.casterModelLocalScale;
    // A multiplier of 0 or less counts as 1. An attack power of 50 stays 50 with a multiplier of 0
    // and becomes 75 with 1.5.
    data->attackPower = request.attackPower * (multiplier > 0 ? multiplier : 1);
    data->attackPosition = request.attackPosition;
    data->attackCount = stats.getIntValue(eStat::AttackCount);
    data->areaRadius1 = stats.getFloatValue(eStat::AreaRadius1);
    data->areaRadius2 = stats.getFloatValue(eStat::AreaRadius2);
    data->chainCount = stats.getIntValue(eStat::ChainCount);
    data->skillEffectId = row.getEffectid(request.skillEffectIndex);
    data->skillAttackTypeId = row.skillAttackTypeId();
    data->skillEffectActiveType = row.skillEffectActiveType();
    return data;
}

void giveBuff(Uuid uuid, int buffId) {
    if (const Ref<Agent> agent = findLivingAgent(uuid))
        agent->buffManager().add(buffId);
}

void applyBuff(const BuffRow& buff, Skill::CasterData& caster) {
    switch (buff.buffTargetType()) {
    // Only noted here, as the enemies are not known before the skill strikes. The other two kinds
    // are given at once.
    case eBuffTarget::Enemy: caster.enemyBuffId = buff.id(); break;
    case eBuffTarget::OneSelf: giveBuff(caster.uuid, buff.id()); break;
    case eBuffTarget::Our:
        // The range is a half size: a range of 3 reaches 3 to each side of the attack position, 6
        // across.
        const EntitySearch allies{.team = caster.team,
                                  .position = caster.attackPosition,
                                  .halfSize = Vec2(buff.buffTargetRange()),
                                  .maxCount = buff.buffTargetCount()};
        for (const Uuid uuid : allies.run())
            giveBuff(uuid, buff.id());
    }
}

} // namespace

// Returns a reference and not a copy, so the row and skillLastStats have to outlive its use.
const LocalStats& SkillHelper::getSkillStats(const SkillRow& row, const LocalSkillStats* skillLastStats) {
    const auto upgraded = skillLastStats ? skillLastStats->find(row.id()) : nullptr;
    return upgraded ? *upgraded : row.getLastStats();
}

void SkillHelper::runSkill(eSkillAttackType skillAttackType, std::shared_ptr<Skill::CasterData> casterData,
                           Skill::TargetData targetData) {
    // The lambda copies its arguments, so it keeps the shared CasterData alive for as long as the
    // pool holds on to it.
    GamePoolHelper::getInstance()->pop<Skill>(resourceOf(skillAttackType), [=](Ref<Skill> skill) {
        if (skill)
            skill->initialize(casterData, targetData);
    });
}

void SkillHelper::create(int skillId, int skillEffectIndex, const Agent& caster, const UuidSet& targetUuids) {
    create({.skillId = skillId,
            .skillEffectIndex = skillEffectIndex,
            .casterUuid = caster.uuid(),
            .casterTeam = caster.entityTeam(),
            .casterModelLocalScale = caster.modelLocalScale(),
            .attackPower = caster.stats().attackPower(),
            .attackPosition = caster.position(),
            .targetUuids = targetUuids,
            .skillLastStats = caster.stats().lastSkillStats()});
}

void SkillHelper::create(const SkillData& skillData) {
    const auto row = rowOf<SkillRow>(skillData.skillId);
    if (!row || isCoolTime(skillData.casterUuid, skillData.skillId))
        return;
    const LocalStats& stats = getSkillStats(*row, skillData.skillLastStats.get());
    const auto casterData = makeCasterData(skillData, *row, stats);
    // This comes before the search for targets, so the caster and its allies get their buff even
    // when the cast finds nobody.
    if (row->buffId() > 0)
        applyBuff(*rowOf<BuffRow>(row->buffId()), *casterData);

    std::vector<Uuid> targetUuids(skillData.targetUuids.begin(), skillData.targetUuids.end());
    if (targetUuids.empty())
        targetUuids = EntitySearch::forSkill(skillData.casterTeam, skillData.attackPosition, stats).run();
    // The skill still runs once, at the attack position and with uuid 0. It returns before
    // setCoolTime, so such a cast starts no cooldown.
    if (targetUuids.empty())
        return runSkill(row->skillAttackType(), casterData, {0, skillData.attackPosition});

    // Set once for the whole cast, however many targets follow and even if none of them is still
    // alive.
    setCoolTime(skillData.casterUuid, skillData.skillId, stats.getIntValue(eStat::SkillCooldown));
    for (const Uuid uuid : targetUuids)
        if (const Ref<Agent> target = findLivingAgent(uuid))
            runSkill(row->skillAttackType(), casterData, {uuid, target->position()});
}

bool SkillHelper::isCoolTime(Uuid entityUuid, int skillId) const {
    const auto caster = m_entityCoolTimeDatas.find(entityUuid);
    if (caster == m_entityCoolTimeDatas.end())
        return false;
    const auto end = caster->second.coolTimes.find(skillId);
    // An end time that has passed stays in the map and simply no longer counts.
    return end != caster->second.coolTimes.end() && TimeHelper::isCoolTime(end->second);
}

float SkillHelper::getSecondsLeft(Uuid entityUuid, int skillId) const {
    if (!isCoolTime(entityUuid, skillId))
        return 0;
    // isCoolTime has just found both entries, so neither at() can throw.
    const Ticks end = m_entityCoolTimeDatas.at(entityUuid).coolTimes.at(skillId);
    // Subtracting before the cast matters, as a float cannot hold a full tick count exactly.
    // Casting before the division keeps the fraction, so half a second left gives 0.5.
    return static_cast<float>(end - DateTime::now().ticks()) / ticksPerSecond;
}

void SkillHelper::setCoolTime(Uuid entityUuid, int skillId, int seconds) {
    // Zero or less leaves a running cooldown as it is and does not clear it.
    if (seconds > 0)
        m_entityCoolTimeDatas[entityUuid].coolTimes[skillId] = TimeHelper::getCoolTime(seconds);
}

} // namespace Game
