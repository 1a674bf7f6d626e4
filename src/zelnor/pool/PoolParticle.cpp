/*
 * Plays a pooled effect by activating the objects of its emitters. A play that is to end by itself
 * starts coFinish, which waits out the play time and then disposes the effect or only stops it.
 * Disposing runs the callback first and hands the instance to its pool last.
 */
#include "zelnor/pool/PoolParticle.h"

#include "zelnor/graphic/GraphicHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(PoolParticle);

void PoolParticle::Dispose() {
    // A copy, as the callback may play this effect again.
    if (const auto callback = m_disposeCallback)
        callback();
    setActiveParticle(false);
    PoolObject::Dispose();
}

void PoolParticle::initializePool(std::int64_t poolUuid, const std::string& poolName) {
    PoolObject::initializePool(poolUuid, poolName);
    // Measured once per instance, so getPlayTime answers 0 until the pool has called this.
    m_playTime = GraphicHelper::getParticlePlayTime(m_particleSystems);
}

void PoolParticle::play(Vec3 position, ePlay playType, std::function<void()> disposeCallback) {
    object().setPosition(position);
    play(playType, std::move(disposeCallback));
}

void PoolParticle::play(ePlay playType, std::function<void()> disposeCallback) {
    m_disposeCallback = std::move(disposeCallback);
    play(playType);
}

void PoolParticle::play(ePlay playType) {
    setActiveParticle(true);
    // With None nothing ends the effect but a call from outside.
    if (playType != ePlay::None)
        startRoutine(coFinish(playType));
}

Routine PoolParticle::coFinish(ePlay playType) {
    // A play time of 0 finishes without a wait.
    if (m_playTime > 0)
        co_await waitSeconds(m_playTime);
    if (playType == ePlay::AutoDestroy)
        Dispose();
    else
        setActiveParticle(false);
}

void PoolParticle::setStartColor(Color color) {
    for (const Ref<ParticleEmitter>& particles : m_particleSystems)
        particles->startColor = color;
}

void PoolParticle::setActiveParticle(bool isActive) {
    for (const Ref<ParticleEmitter>& particles : m_particleSystems)
        particles->object().setActive(isActive);
}

} // namespace Zelnor
