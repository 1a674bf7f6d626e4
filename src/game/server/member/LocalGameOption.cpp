#include "game/server/member/LocalGameOption.h"

#include "game/server/member/SavedValues.h"

namespace Game {

void LocalGameOption::describe(Fields<LocalGameOption>& f) {
    f("m_graphicQuality", &LocalGameOption::m_graphicQuality)("m_sfxVolume", &LocalGameOption::m_sfxVolume);
    f("m_bgmVolume", &LocalGameOption::m_bgmVolume)("m_stageLayout", &LocalGameOption::m_stageLayout);
}

void LocalGameOption::checkValid() {
    SavedValues::clamp("graphic quality", m_graphicQuality, eGraphicQuality::Low, eGraphicQuality::High);
    SavedValues::clamp("stage layout", m_stageLayout, eStageLayout::A, eStageLayout::B);
}

} // namespace Game
