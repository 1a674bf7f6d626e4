#pragma once

#include "engine/scene/Object.h"
#include "zelnor/value/ProbabilityHelper.h"

namespace Zelnor {

// The box between two marker objects of a scene.
struct gMinMax {
    static void describe(Fields<gMinMax>& f) { f("min", &gMinMax::min)("max", &gMinMax::max); }

    Vec3 minPosition() const { return min->position(); }
    Vec3 maxPosition() const { return max->position(); }
    // A random one.
    Vec3 position() const { return ProbabilityHelper::getRand(minPosition(), maxPosition()); }

    Ref<Object> min;
    Ref<Object> max;
};

} // namespace Zelnor
