/*
 * Names the timing values of the units' actions and goals for Fields. The innermost structs name
 * plain numbers, Action and Goal name those structs, and GoalAgentSettings names the two groups,
 * so a value is reached through its group and its struct.
 */
#include "game/settings/GoalAgentSettings.h"

namespace Game {

void GoalAgentSettings::Action::Attack::describe(Fields<Attack>& f) {
    f("attackableDistanceUpdateTime", &Attack::attackableDistanceUpdateTime);
    f("directionUpdateTime", &Attack::directionUpdateTime)("updateSearchTime", &Attack::updateSearchTime);
    f("maxSearchUuidCount", &Attack::maxSearchUuidCount);
}

void GoalAgentSettings::Action::Move::describe(Fields<Move>& f) {
    f("changedMovePositionUpdateTime", &Move::changedMovePositionUpdateTime);
    f("enableAttackDistanceUpateTime", &Move::enableAttackDistanceUpateTime);
    f("updateLeafNodeIndexTime", &Move::updateLeafNodeIndexTime);
}

void GoalAgentSettings::Action::describe(Fields<Action>& f) {
    f("attack", &Action::attack)("move", &Action::move);
}

void GoalAgentSettings::Goal::DefaultGoal::describe(Fields<DefaultGoal>& f) {
    f("updateTime", &DefaultGoal::updateTime);
}

void GoalAgentSettings::Goal::Move::describe(Fields<Move>& f) {
    // This Move is Goal's own and shares nothing with Action::Move. Both are named move, but under
    // different parents.
    f("checkArriveAoundCastleUpdateTime", &Move::checkArriveAoundCastleUpdateTime);
}

void GoalAgentSettings::Goal::MoveHeroToControlPad::describe(Fields<MoveHeroToControlPad>& f) {
    f("updateTime", &MoveHeroToControlPad::updateTime);
    f("pathPositionLength", &MoveHeroToControlPad::pathPositionLength);
}

void GoalAgentSettings::Goal::describe(Fields<Goal>& f) {
    f("defaultGoal", &Goal::defaultGoal)("move", &Goal::move)("moveHeroToControlPad", &Goal::moveHeroToControlPad);
}

void GoalAgentSettings::describe(Fields<GoalAgentSettings>& f) {
    // The names at this top level include the m_ of the members. A struct added to Action or Goal
    // needs no new line here, only one in its parent's describe().
    f("m_action", &GoalAgentSettings::m_action)("m_goal", &GoalAgentSettings::m_goal);
}

} // namespace Game
