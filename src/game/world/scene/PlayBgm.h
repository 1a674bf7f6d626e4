#pragma once

#include "engine/scene/Object.h"

namespace Game {
using namespace Engine;

// Starts its scene's music.
class PlayBgm : public Component {
public:
    static void describe(Fields<PlayBgm>& f) { f("m_bgmId", &PlayBgm::m_bgmId); }

    void onStarted() override;

private:
    int m_bgmId = 0;
};

} // namespace Game
