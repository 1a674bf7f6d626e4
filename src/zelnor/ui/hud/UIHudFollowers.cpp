#include "zelnor/ui/hud/UIHudFollowers.h"

namespace Zelnor {

void UIHudFollowers::add(UIHudPositionSync& sync, const UIHudPositionSync::Data& data, Component& owner) {
    sync.m_followers = this;
    sync.m_index = m_followers.size();
    m_followers.push_back({&sync, data.sourceMono->object(), data});
    if (!m_routine.isRunning())
        m_routine = owner.startRoutine(coStep());
}

void UIHudFollowers::remove(UIHudPositionSync& sync) {
    const std::size_t index = sync.m_index;
    sync.m_followers = nullptr;
    // A pass walks by index: a follower that leaves during it leaves a gap, closed when the pass is over.
    if (m_isStepping) {
        m_followers[index].sync = nullptr;
        m_hasGaps = true;
        return;
    }
    if (index + 1 != m_followers.size()) {
        m_followers[index] = std::move(m_followers.back());
        m_followers[index].sync->m_index = index;
    }
    m_followers.pop_back();
}

void UIHudFollowers::clear() {
    for (const Follower& follower : m_followers)
        if (follower.sync)
            follower.sync->m_followers = nullptr;
    m_followers.clear();
    m_hasGaps = false;
}

bool UIHudFollowers::canFollow(const Follower& follower) {
    // A pooled target outlives its scene's camera and canvas; a deactivated follower stops, as its routines would.
    const UIHudPositionSync::Data& data = follower.data;
    return data.targetObject && data.camera && data.rtCanvas && follower.moved && follower.moved->isActive();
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
        Follower& follower = m_followers[i];
        if (!follower.sync)
            continue;
        bool hasMoved = false;
        if (canFollow(follower))
            follower.data.sourceMono->guarded("following its target", [&] {
                UIHudPositionSync::setOncePosition(*follower.moved, follower.data);
                hasMoved = true;
            });
        if (!hasMoved)
            remove(*follower.sync);
    }
    m_isStepping = false;
    if (std::exchange(m_hasGaps, false))
        closeGaps();
}

void UIHudFollowers::closeGaps() {
    std::erase_if(m_followers, [](const Follower& follower) { return !follower.sync; });
    for (std::size_t i = 0; i < m_followers.size(); ++i)
        m_followers[i].sync->m_index = i;
}

} // namespace Zelnor
