/*
 * Groups the units' update intervals and a few limits under actions and goals, each with a
 * default. GoalAgentSettings gives read access through action() and goal(), and each struct's
 * describe() names its fields for Fields.
 */
#pragma once

#include "zelnor/settings/SettingsAsset.h"

namespace Game {
using namespace Zelnor;

// How often, in seconds, the units' goals and actions look around.
class GoalAgentSettings : public SettingsAsset<GoalAgentSettings> {
public:
    struct Action {
        struct Attack {
            static void describe(Fields<Attack>& f);

            float attackableDistanceUpdateTime = 0.5f;
            float directionUpdateTime = 0.5f;
            float updateSearchTime = 0.3f;
            // A count, not a time like the three values above it.
            int maxSearchUuidCount = 10;
        };

        struct Move {
            static void describe(Fields<Move>& f);

            float changedMovePositionUpdateTime = 0.5f;
            float enableAttackDistanceUpateTime = 0.5f;
            float updateLeafNodeIndexTime = 0.5f;
        };

        static void describe(Fields<Action>& f);

        Attack attack;
        Move move;
    };

    struct Goal {
        struct DefaultGoal {
            static void describe(Fields<DefaultGoal>& f);

            // Ten updates a second by default, against five for MoveHeroToControlPad at 0.2. A
            // smaller value means more frequent work.
            float updateTime = 0.1f;
        };

        struct Move {
            static void describe(Fields<Move>& f);

            float checkArriveAoundCastleUpdateTime = 0.5f;
        };

        struct MoveHeroToControlPad {
            static void describe(Fields<MoveHeroToControlPad>& f);

            float updateTime = 0.2f;
            // A length, not a time, so it does not change with the update intervals.
            float pathPositionLength = 2;
        };

        static void describe(Fields<Goal>& f);

        DefaultGoal defaultGoal;
        Move move;
        MoveHeroToControlPad moveHeroToControlPad;
    };

    static void describe(Fields<GoalAgentSettings>& f);

    // Returns the member itself by reference, so it must not be used after the settings are gone.
    const Action& action() const { return m_action; }
    const Goal& goal() const { return m_goal; }

private:
    Action m_action;
    Goal m_goal;
};

} // namespace Game
