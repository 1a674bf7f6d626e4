/*
 * Starts a routine that disposes of the tentacle after m_ps's play time, then runs the base
 * behaviour.
 */
#include "game/bullet/GameTentacle2D.h"

namespace Game {

REGISTER_COMPONENT(GameTentacle2D);

void GameTentacle2D::run() {
    startRoutine(coDispose());
    Tentacle2D::run();
}

Routine GameTentacle2D::coDispose() {
    co_await waitSeconds(m_ps->playTime());
    Dispose();
}

} // namespace Game
