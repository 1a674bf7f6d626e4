/*
 * Carries out a unit's skills, from placing the skill object to its disposing of itself. Each
 * initialize() stores the caster data and target, then has loadSkillEffect() run a callback once
 * the effect is there or has failed to load. A normal attack and a heal do their work in that
 * callback, while area and chain attacks start a routine that can wait between steps. Units are
 * looked up by uuid when they are needed, because they can change or go during a wait.
 */
#include "game/skill/Skill.h"

#include "game/common/GameHelper.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/EntitySearch.h"
#include "game/helper/GamePoolHelper.h"
#include "game/skill/BuffManager.h"
#include "game/skill/SkillEffect.h"
#include "game/skill/SkillHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/SkillTables.h"

namespace Game {

REGISTER_COMPONENT(NormalAttackSkill);
REGISTER_COMPONENT(AreaAttackSkill);
REGISTER_COMPONENT(ChainAttackSkill);
REGISTER_COMPONENT(HealSkill);

void Skill::initialize(std::shared_ptr<CasterData> casterData, TargetData targetData) {
    m_casterData = std::move(casterData);
    m_targetData = targetData;
    const bool isSelf = m_casterData->skillEffectActiveType == eSkillEffectActiveType::Self;
    // A skill on the caster itself sits at the attack position with the model's scale. The others
    // sit at the target's position with scale 1.
    object().setPosition(isSelf ? m_casterData->attackPosition : targetData.position);
    object().setLocalScale(isSelf ? m_casterData->modelLocalScale : Vec3(1));
}

void Skill::loadSkillEffect(int effectId, float duration, float scale1, float scale2,
                            std::function<void()> damageCallback) {
    // Without an effect the callback runs at once, inside initialize(). A normal attack or a heal
    // has then already called Dispose() when initialize() returns.
    if (effectId == 0)
        return damageCallback();
    GamePoolHelper::getInstance()->pop<SkillEffect>(
        effectId, [=, position = object().position()](Ref<SkillEffect> effect) {
            // The position was copied when the effect was asked for, so it does not depend on the
            // skill object now. If no effect came, the callback still runs, and the skill still
            // does its work.
            if (effect)
                effect->initialize(position, duration, scale1, scale2, damageCallback);
            else
                damageCallback();
        });
}

void Skill::setDamage(const CasterData& casterData, Ref<Agent> target) {
    if (Entity::checkIsDead(target))
        return;
    // The buff goes on before the damage, so its stat changes are made by the time setDamage()
    // runs on the target. A target of the caster's own team gets no buff.
    if (casterData.enemyBuffId > 0 && target->entityTeam() != casterData.team)
        target->buffManager().add(casterData.enemyBuffId);
    target->setDamage(casterData.attackPower, casterData.attackCount, casterData.uuid);
}

void NormalAttackSkill::initialize(std::shared_ptr<CasterData> casterData, TargetData targetData) {
    Skill::initialize(std::move(casterData), targetData);
    loadSkillEffect(m_casterData->skillEffectId, 0, 1, 1, boundTo(this, &NormalAttackSkill::strike));
}

void NormalAttackSkill::strike() {
    setDamage(*m_casterData, findAgent(m_targetData.uuid));
    Dispose();
}

void AreaAttackSkill::initialize(std::shared_ptr<CasterData> casterData, TargetData targetData) {
    Skill::initialize(std::move(casterData), targetData);
    const auto row = rowOf<AreaAttackSkillRow>(m_casterData->skillAttackTypeId);
    // The two area radii serve as the effect's scales, and damageArea() uses the same two as its
    // half sizes, so what is shown and what is hit change together.
    loadSkillEffect(
        m_casterData->skillEffectId, row->areaDuration(), m_casterData->areaRadius1, m_casterData->areaRadius2,
        boundTo(this, [this, row] { startRoutine(coAreaAttack(row->areaDuration(), row->effectRepeat())); }));
}

Routine AreaAttackSkill::coAreaAttack(float duration, float repeat) {
    // With no duration there is one hit, and repeat is not looked at.
    if (duration <= 0) {
        damageArea();
    } else {
        // Hits first and then waits. A duration of 2 with repeat 4 hits at 0, 0.5, 1 and 1.5
        // seconds, and the skill ends at 2. A fraction in repeat is cut off for the number of hits
        // but still counts in the wait.
        for (int pass = 0; pass < static_cast<int>(repeat); ++pass) {
            damageArea();
            co_await waitSeconds(duration / repeat);
        }
    }
    Dispose();
}

void AreaAttackSkill::damageArea() const {
    // The centre is the position given at the start, so the area stays put if the target walks
    // off. The search runs anew on each pass, so units that have come in since are hit too.
    const EntitySearch search{.team = GameHelper::getOpposingTeam(m_casterData->team),
                              .position = m_targetData.position,
                              .halfSize = {m_casterData->areaRadius1, m_casterData->areaRadius2},
                              .isClosestSorting = false};
    for (const Uuid uuid : search.run())
        setDamage(*m_casterData, findAgent(uuid));
}

void ChainAttackSkill::initialize(std::shared_ptr<CasterData> casterData, TargetData targetData) {
    Skill::initialize(std::move(casterData), targetData);
    loadSkillEffect(m_casterData->skillEffectId, 0, 1, 1, boundTo(this, [this] { startRoutine(coChainAttack()); }));
}

Routine ChainAttackSkill::coChainAttack() {
    // The cast throws std::bad_cast if the skill was started with plain CasterData.
    auto& chain = dynamic_cast<ChainCasterData&>(*m_casterData);
    if (const Ref<Agent> target = findLivingAgent(m_targetData.uuid)) {
        // Kept before the damage and the wait, as the place to jump from if the target can no
        // longer be found.
        const Vec3 struckAt = target->position();
        setDamage(chain, target);
        // The set lies in the caster data that the jumps share, so it grows along the chain. With
        // chainCount 3 its size is 1, then 2, and both jump on. At 3 the chain stops, with three
        // units hit.
        chain.exceptionUuids.insert(m_targetData.uuid);
        if (std::ssize(chain.exceptionUuids) < chain.chainCount) {
            co_await waitSeconds(
                rowOf<GameSettingRow>(GameSettingRow::eType::ChainAttackSkillInterval)->toFloatValue());
            // By now its pooled object may be another unit.
            jumpFrom(findAgent(m_targetData.uuid) ? target->position() : struckAt, chain);
        }
    }
    Dispose();
}

void ChainAttackSkill::jumpFrom(Vec3 position, const ChainCasterData& chain) const {
    const EntitySearch search{.team = GameHelper::getOpposingTeam(chain.team),
                              .position = position,
                              .halfSize = Vec2(rowOf<ChainAttackSkillRow>(chain.skillAttackTypeId)->changeRange()),
                              .isClosestSorting = false,
                              .maxCount = 1,
                              .exceptionUuids = &chain.exceptionUuids};
    for (const Uuid uuid : search.run())
        if (const Ref<Agent> next = findLivingAgent(uuid))
            SkillHelper::runSkill(eSkillAttackType::ChainAttack, m_casterData, {uuid, next->position()});
}

void HealSkill::initialize(std::shared_ptr<CasterData> casterData, TargetData targetData) {
    Skill::initialize(std::move(casterData), targetData);
    loadSkillEffect(m_casterData->skillEffectId, 0, 1, 1, boundTo(this, &HealSkill::heal));
}

void HealSkill::heal() {
    // Heals the caster, not the target, by an amount worked out from its maximum health. If the
    // caster has died by now, the skill just ends.
    if (const Ref<Agent> caster = findLivingAgent(m_casterData->uuid))
        caster->setHealing(
            rowOf<HealSkillRow>(m_casterData->skillAttackTypeId)->getHealingHp(caster->stats().maxHealth()));
    Dispose();
}

} // namespace Game
