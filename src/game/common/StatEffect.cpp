/*
 * Decides whether a stat effect applies to a target: the object filters come first, then the sub
 * type picks the rule for the skill id.
 */
#include "game/common/StatEffect.h"

namespace Game {

bool StatEffect::isMatching(const StatEffectTarget& target) const {
    const bool hasMainType = mainObjectType != eStatEffectMainObjectType::None;
    if (hasMainType && mainObjectType != target.mainObjectType)
        return false;
    // An object id counts only beside a main type; without one it matches nothing.
    if (objectId != 0 && !(hasMainType && objectId == target.objectId))
        return false;

    switch (subObjectType) {
    case eStatEffectSubObjectType::None:
        // A skill id needs an object id here.
        return hasMainType && (skillId == 0 || (objectId != 0 && target.isContainSkill(skillId)));
    case eStatEffectSubObjectType::Skill: return skillId == 0 ? hasMainType : target.isContainSkill(skillId);
    case eStatEffectSubObjectType::SkillTrigger: return skillId == 0 || target.isContainSkillByTrigger(skillId);
    case eStatEffectSubObjectType::CardProportion: return skillId == 0 || target.isContainSkill(skillId);
    }
    return false;
}

} // namespace Game
