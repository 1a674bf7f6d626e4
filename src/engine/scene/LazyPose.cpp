#include "engine/scene/LazyPose.h"

#include "engine/scene/Object.h"

#include <utility>

namespace Engine {

bool LazyPose::claim(Object& object) {
    if (!object.m_lazyPose)
        object.m_lazyPose = this;
    return object.m_lazyPose == this;
}

void LazyPose::release(Object& object) {
    if (object.m_lazyPose == this)
        object.m_lazyPose = nullptr;
}

void LazyPose::markPoseDue(Object& top) {
    // Until the pose is written, nothing that hangs on it can have been reckoned again: each of those asks for the
    // pose first. So all of it is still marked as moved.
    if (std::exchange(m_isDue, true))
        return;
    top.markMoved();
}

} // namespace Engine
