/*
 * Maps the progress between two keys, 0 to 1, to the share of the next key's value, with one
 * formula per ease.
 */
#include "engine/animation/Easing.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Dips below 0 first: 0.5 gives 0.25 * (1.35 - 1.7) = -0.0875.
float backIn(float t) {
    constexpr float pull = 1.7f;
    return t * t * ((pull + 1) * t - pull);
}

// A fall, then two hops that are each half as long as the flight before.
float bounce(float t) {
    const float time = t * 2.5f;
    // Equals 1 at both ends of a hop and is lowest halfway: 0.75 in the first, 0.9375 in the
    // second.
    const auto hop = [time](float start, float end) { return 1 - (time - start) * (end - time); };
    return time < 1 ? time * time : time < 2 ? hop(1, 2) : hop(2, 2.5f);
}

} // namespace

float eased(eEase ease, float t) {
    // Makes the ends exact for every ease, and is where Step reaches 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case eEase::Linear: break;
    case eEase::Step: return 0;
    case eEase::In: return t * t;
    case eEase::Out: return t * (2 - t);
    case eEase::Smooth: return t * t * (3 - 2 * t);
    case eEase::BackIn: return backIn(t);
    // BackIn turned round, so it overshoots 1 before settling.
    case eEase::BackOut: return 1 - backIn(1 - t);
    case eEase::Bounce: return bounce(t);
    case eEase::Elastic: return 1 - std::pow(1 - t, 4.f) * std::cos(t * 5.5f * std::numbers::pi_v<float>);
    }
    return t;
}

} // namespace Engine
