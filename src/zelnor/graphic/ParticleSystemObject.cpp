#include "zelnor/graphic/ParticleSystemObject.h"

#include "zelnor/graphic/GraphicHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(ParticleSystemObject);

void ParticleSystemObject::describe(Fields<ParticleSystemObject>& f) {
    f("m_isAutoDestroy", &ParticleSystemObject::m_isAutoDestroy)("m_ps", &ParticleSystemObject::m_ps);
    f("m_stopAndDestroyWaitTime", &ParticleSystemObject::m_stopAndDestroyWaitTime);
}

void ParticleSystemObject::onStarted() {
    if (m_isAutoDestroy)
        setAutoDestroy();
}

void ParticleSystemObject::setAutoDestroy() {
    if (const float playTime = GraphicHelper::getParticlePlayTime(m_ps); playTime > 0)
        startRoutine(coDestroy(playTime));
}

void ParticleSystemObject::play() {
    for (const Ref<ParticleEmitter>& particles : m_ps)
        particles->play();
}

void ParticleSystemObject::restart() {
    for (const Ref<ParticleEmitter>& particles : m_ps) {
        particles->stop();
        particles->clear();
    }
    play();
}

void ParticleSystemObject::stop(bool isDestroy) {
    object().setParent(nullptr);
    for (const Ref<ParticleEmitter>& particles : m_ps)
        particles->stop();
    if (isDestroy)
        startRoutine(coDestroy(m_stopAndDestroyWaitTime));
}

Routine ParticleSystemObject::coDestroy(float delay) {
    co_await waitSeconds(delay);
    destroy();
}

} // namespace Zelnor
