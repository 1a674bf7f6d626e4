#include "zelnor/ui/hud/UIHudFollowers.h"

#include "engine/core/Prefetch.h"
#include "zelnor/common/Callback.h"

#include <exception>

namespace Zelnor {

void UIHudFollowers::add(UIHudPositionSync& sync, const UIHudPositionSync::Data& data, Component& owner) {
    sync.m_coSyncPosition = {this, m_followers.size()};
    m_followers.push_back({&sync, data.sourceMono->object(), data});
    if (!m_routine.isRunning())
        m_routine = owner.startRoutine(coStep());
}

void UIHudFollowers::remove(UIHudPositionSync& sync) {
    const std::size_t index = sync.m_coSyncPosition.index;
    sync.m_coSyncPosition = {};
    // A pass walks by index: a follower that leaves during it leaves a gap, closed when the pass is over.
    if (m_isStepping) {
        m_followers[index].sync = nullptr;
        m_hasGaps = true;
        return;
    }
    if (index + 1 != m_followers.size()) {
        m_followers[index] = std::move(m_followers.back());
        m_followers[index].sync->m_coSyncPosition.index = index;
    }
    m_followers.pop_back();
}

void UIHudFollowers::clear() {
    for (const Follower& follower : m_followers)
        if (follower.sync)
            follower.sync->m_coSyncPosition = {};
    m_followers.clear();
    m_hasGaps = false;
}

bool UIHudFollowers::canFollow(const Follower& follower) {
    // A pooled target outlives its scene's camera and canvas.
    const UIHudPositionSync::Data& data = follower.data;
    return data.targetObject && data.camera && data.rtCanvas && data.rtSafeArea;
}

bool UIHudFollowers::follow(Follower& follower) {
    if (!canFollow(follower))
        return false;
    const UIHudPositionSync::Data& data = follower.data;
    try {
        const Vec2 position = UIHudPositionSync::placeOf(data);
        // Most of a battle's huds hang over units that stand and fight. Those are left unread, which in a big
        // battle saves more than the reckoning costs: huds are read by nothing else in a frame.
        if (position != follower.placedAt || data.isCheckParentBound) {
            // A deactivated follower stops, as its routines would.
            if (!follower.moved || !follower.moved->isActive())
                return false;
            UIHudPositionSync::moveTo(*follower.moved, data, position);
            follower.placedAt = position;
        }
        callIfSet(data.updatePosition, *data.targetObject);
        return true;
    } catch (...) {
        const std::exception_ptr fault = std::current_exception();
        if (const Component* owner = data.sourceMono.get())
            owner->guarded("following its target", [&] { std::rethrow_exception(fault); });
        return false;
    }
}

Routine UIHudFollowers::coStep() {
    while (!m_followers.empty()) {
        co_await nextFrame();
        step();
    }
}

void UIHudFollowers::step() {
    m_isStepping = true;
    // Those that begin to follow during the pass were placed as they began.
    for (std::size_t i = 0, count = m_followers.size(); i < count; ++i) {
        // The targets and the huds lie all over memory: fetching them a few ahead, and their parents once they are at
        // hand, hides most of the wait for them.
        fetchAhead(
            i, count,
            [&](std::size_t far) {
                m_followers[far].data.targetObject.prefetch();
                // What it is told after the move.
                m_followers[far].data.sourceMono.prefetch();
            },
            [&](std::size_t near) {
                if (const Object* target = m_followers[near].data.targetObject.get())
                    target->prefetchParent();
            });
        Follower& follower = m_followers[i];
        if (!follower.sync)
            continue;
        if (!follow(follower))
            remove(*follower.sync);
    }
    m_isStepping = false;
    if (std::exchange(m_hasGaps, false))
        closeGaps();
}

void UIHudFollowers::closeGaps() {
    std::erase_if(m_followers, [](const Follower& follower) { return !follower.sync; });
    for (std::size_t i = 0; i < m_followers.size(); ++i)
        m_followers[i].sync->m_coSyncPosition.index = i;
}

} // namespace Zelnor
