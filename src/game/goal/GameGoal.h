#pragma once

#include "game/entity/EntityHelper.h"
#include "zelnor/ai/Goal.h"

namespace Game {

// A goal replaces one of its own type that it would cover.
NAMED_ENUM(eGoal, None, HeroDefault, MonsterDefault, TowerDefault, CastleDefault, MinerDefault, SoldierDefault,
           MoveToSearchAttackPath, MoveToSearchAttackTarget, MoveToAttackTarget, MoveToPosition, MoveToDefense,
           MoveHeroToControlPad, AttackTarget, SearchAttackTarget, Skill, Dead, Mine);

class SearchAttackTargetAction;

// The base of the units' goals, which reach their own unit and others only by uuid.
class GameGoal : public Goal {
public:
    std::string goalTypeToString() const override { return enumName(static_cast<eGoal>(m_goalType)); }

protected:
    explicit GameGoal(eGoal goalType) { setGoalType(goalType); }

    void setGoalType(eGoal goalType);

    template <class T = Agent>
    static Ref<T> getAgent(Uuid uuid) {
        return EntityHelper::instance()->getEntity<T>(uuid);
    }
    template <class T = Agent>
    Ref<T> getSelfAgent() const {
        return getAgent<T>(uuid());
    }
    static bool isDead(Uuid uuid) { return !findLivingAgent(uuid); }
    bool isSelfDead() const { return isDead(uuid()); }

    void addEmptyGoal() { addGoal(Goal::empty()); }
    void addAttackGoal(std::vector<Uuid> targetUuids);
    void addAttackGoal(Uuid targetUuid) { addAttackGoal(std::vector{targetUuid}); }
    // Nothing for a unit that cannot walk.
    void addMoveToAttackTargetGoal(const Agent& agent, Uuid targetUuid);
    // Runs the search, and attacks or approaches what it finds.
    void searchAndEngage(SearchAttackTargetAction& search, Agent& agent, float dt);
};

} // namespace Game
