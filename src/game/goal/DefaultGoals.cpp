/*
 * Picks the next goal for each kind of unit whenever nothing else occupies it. The base class
 * waits for its timer and then calls setDefaultGoal, which adds the goal that takes over. Once
 * control comes back, resume restarts the timer, so there is a pause before the next choice.
 */
#include "game/goal/DefaultGoals.h"

#include "game/common/GameHelper.h"
#include "game/entity/building/Tower.h"
#include "game/entity/character/Monster.h"
#include "game/goal/MovePathGoals.h"
#include "game/goal/StandingGoals.h"
#include "game/settings/GoalAgentSettings.h"

namespace Game {

void DefaultGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    GameGoal::initialize(goalAgent, isEnd);
    restartTimer();
}

void DefaultGoal::resume(bool& isEnd) {
    GameGoal::resume(isEnd);
    restartTimer();
}

void DefaultGoal::restartTimer() {
    initUpdateTimer(GoalAgentSettings::instance()->goal().defaultGoal.updateTime);
}

void DefaultGoal::update(float dt, bool& isEnd) {
    if (!m_updateTimer->update(dt))
        return;
    // A dead unit must not be given new work, so its goal ends instead.
    if (isSelfDead())
        isEnd = true;
    else
        setDefaultGoal();
}

void HeroDefaultGoal::setDefaultGoal() {
    addGoal(std::make_shared<SearchAttackTargetGoal>());
}

// The scene is asked about once, here, and the answer holds for the life of the goal.
MonsterDefaultGoal::MonsterDefaultGoal() : DefaultGoal(eGoal::MonsterDefault), m_isAFKScene(GameHelper::isAFKScene()) {}

void MonsterDefaultGoal::setDefaultGoal() {
    const EntityHelper& entities = *EntityHelper::instance();
    // Tested before the unit type, so in this scene air units go for the hero as well. Elsewhere
    // they head straight for the castle, while the others use the path goal.
    if (m_isAFKScene)
        addGoal(std::make_shared<MoveToSearchAttackTargetGoal>(entities.heroUuid()));
    else if (getSelfAgent<Monster>()->isAirUnit())
        addGoal(std::make_shared<MoveToSearchAttackTargetGoal>(entities.ourCastleUuid()));
    else
        addGoal(std::make_shared<MoveToSearchAttackPathGoal>());
}

void TowerDefaultGoal::setDefaultGoal() {
    // During construction no goal is added, so this one stays and asks again when its timer next
    // fires.
    if (!getSelfAgent<Tower>()->isConstructing())
        addGoal(std::make_shared<SearchAttackTargetGoal>());
}

void MinerDefaultGoal::setDefaultGoal() {
    // Asked anew at each choice, so a miner follows the battle state as it stands then.
    if (GameHelper::isBattleState())
        addGoal(std::make_shared<MineGoal>());
    else
        addGoal(std::make_shared<IdleGoal>());
}

void SoldierDefaultGoal::setDefaultGoal() {
    addGoal(std::make_shared<MoveToSearchAttackPathGoal>());
}

} // namespace Game
