/*
 * Plays the configured music when the component starts; an id of 0, the default, means none.
 */
#include "game/world/scene/PlayBgm.h"

#include "game/helper/GameSoundHelper.h"

namespace Game {

REGISTER_COMPONENT(PlayBgm);

void PlayBgm::onStarted() {
    if (m_bgmId > 0)
        GameSoundHelper::getInstance()->playBgm(m_bgmId);
}

} // namespace Game
