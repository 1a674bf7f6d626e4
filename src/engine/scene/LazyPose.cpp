#include "engine/scene/LazyPose.h"

#include "engine/scene/Object.h"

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
    m_isDue = true;
    top.markMoved();
}

} // namespace Engine
