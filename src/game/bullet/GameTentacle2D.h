#pragma once

#include "engine/render/world/ParticleEmitter.h"
#include "game/entity/EntityTypes.h"
#include "zelnor/motion/bullet/Bullet.h"

namespace Game {

// Hits at once, and stays until its particles have played.
class GameTentacle2D : public Tentacle2D {
public:
    static void describe(Fields<GameTentacle2D>& f) { f("m_ps", &GameTentacle2D::m_ps); }

    void run() override;

private:
    Routine coDispose();

    Ref<ParticleEmitter> m_ps;
};

} // namespace Game
