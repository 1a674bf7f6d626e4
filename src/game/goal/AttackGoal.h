#pragma once

#include "game/goal/GameGoal.h"

namespace Game {

// Attacks its targets until the first of them dies or gets out of reach. The blows come from the animation.
class AttackGoal : public GameGoal {
public:
    explicit AttackGoal(std::vector<Uuid> targetUuids)
        : GameGoal(eGoal::AttackTarget), m_targetUuids(std::move(targetUuids)) {}

    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
    void update(float dt, bool& isEnd) override;
    void resume(bool& isEnd) override;
    void finalize() override;

private:
    void startAttack(Agent& agent);
    void loseTarget(Agent& agent, Agent& target);

    std::vector<Uuid> m_targetUuids;
    UpdateTimer m_attackableDistanceTimer;
    UpdateTimer m_directionTimer;
};

} // namespace Game
