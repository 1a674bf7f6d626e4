#pragma once

#include "engine/core/NoCopy.h"
#include "zelnor/ui/hud/UIHudPositionSync.h"

#include <limits>
#include <vector>

namespace Zelnor {

// The huds and panels that follow their objects, stepped in one pass a frame by a single routine of the hud helper's
// owner, so that a crowd's huds cost a loop over this list rather than a routine each.
class UIHudFollowers : NoCopy {
public:
    ~UIHudFollowers() { clear(); }

    // `owner` runs the pass; the sync follows until it stops, is destroyed, or what it needs is gone.
    void add(UIHudPositionSync& sync, const UIHudPositionSync::Data& data, Component& owner);
    void remove(UIHudPositionSync& sync);
    // Lets every sync go, as the list does when it is destroyed.
    void clear();
    std::size_t size() const { return m_followers.size(); }

private:
    struct Follower {
        // Null once it has left during a pass.
        UIHudPositionSync* sync;
        // The object of data.sourceMono, so that a pass need not read the component: the sync, a part of that
        // component, leaves the list before the component is gone.
        Ref<Object> moved;
        UIHudPositionSync::Data data;
        // The anchored position it was last moved to; none at first, as NaN equals nothing.
        Vec2 placedAt{std::numeric_limits<float>::quiet_NaN()};
    };

    // False when it must leave the list.
    static bool follow(Follower& follower);
    static bool canFollow(const Follower& follower);
    Routine coStep();
    void step();
    void closeGaps();

    std::vector<Follower> m_followers;
    RoutineHandle m_routine;
    bool m_isStepping = false;
    bool m_hasGaps = false;
};

} // namespace Zelnor
