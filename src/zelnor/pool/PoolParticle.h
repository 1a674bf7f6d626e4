#pragma once

#include "engine/render/world/ParticleEmitter.h"
#include "zelnor/pool/PoolObject.h"

namespace Zelnor {

// A pooled particle effect, which can stop or return itself when its play time is over.
class PoolParticle : public PoolObject {
public:
    NESTED_ENUM(ePlay, None, AutoDestroy, AutoStop);

    static void describe(Fields<PoolParticle>& f) { f("m_particleSystems", &PoolParticle::m_particleSystems); }

    void onCreated() override { setActiveParticle(false); }
    void Dispose() override;
    void initializePool(std::int64_t poolUuid, const std::string& poolName) override;

    void play(Vec3 position, ePlay playType, std::function<void()> disposeCallback = {});
    void play(ePlay playType, std::function<void()> disposeCallback);
    // Keeps the dispose callback of the last play.
    void play(ePlay playType);

    void setStartColor(Color color);
    float getPlayTime() const { return m_playTime; }
    void setActiveParticle(bool isActive);

private:
    Routine coFinish(ePlay playType);

    std::vector<Ref<ParticleEmitter>> m_particleSystems;
    float m_playTime = 0;
    std::function<void()> m_disposeCallback;
};

} // namespace Zelnor
