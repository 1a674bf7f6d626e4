#pragma once

#include "engine/render/world/ParticleEmitter.h"

namespace Zelnor {

using namespace Engine;

// A group of particle emitters outside the pools, which can destroy itself when it has played.
class ParticleSystemObject : public Component {
public:
    static void describe(Fields<ParticleSystemObject>& f);

    void play();
    void restart();
    // Leaves its parent, so that the particles in flight can outlive it.
    void stop(bool isDestroy);
    // Destroys the object when one play time has passed.
    void setAutoDestroy();
    void destroy() { object().destroy(); }

    void onStarted() override;

private:
    Routine coDestroy(float delay);

    bool m_isAutoDestroy = false;
    float m_stopAndDestroyWaitTime = 2;
    std::vector<Ref<ParticleEmitter>> m_ps;
};

} // namespace Zelnor
