/*
 * Pairs the name of each option field with its member, so that generic code can walk them.
 */
#include "game/server/member/LocalGameOption.h"

namespace Game {

void LocalGameOption::describe(Fields<LocalGameOption>& f) {
    f("m_graphicQuality", &LocalGameOption::m_graphicQuality)("m_sfxVolume", &LocalGameOption::m_sfxVolume);
    f("m_bgmVolume", &LocalGameOption::m_bgmVolume)("m_stageLayout", &LocalGameOption::m_stageLayout);
}

} // namespace Game
