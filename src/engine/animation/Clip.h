#pragma once

#include "engine/animation/Curve.h"

namespace Engine {

// One motion, read for one object tree.
struct Clip {
    struct Event {
        float time;
        std::string name;
    };

    // Null when the clip leaves that channel at rest.
    const KeyedValue<Vec4>* track(std::size_t channel) const {
        return channel < tracks.size() && !tracks[channel].isEmpty() ? &tracks[channel] : nullptr;
    }

    std::string name;
    // In seconds.
    float length = 0;
    bool isLoop = false;
    // For an animator: the motions that choose this clip, and the clip that follows it.
    std::vector<int> motions;
    std::string next;
    // In the order of their times.
    std::vector<Event> events;
    // By channel.
    std::vector<KeyedValue<Vec4>> tracks;
};

} // namespace Engine
