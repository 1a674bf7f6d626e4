/*
 * Keeps the player's graphics, volume and layout choices as plain values, with a getter and a
 * setter for each; a setter stores the value just as it is given.
 */
#pragma once

#include "engine/reflect/Fields.h"
#include "game/common/OptionEnums.h"

namespace Game {
using namespace Engine;

// What the player chose in the option window.
class LocalGameOption {
public:
    static void describe(Fields<LocalGameOption>& f);

    eGraphicQuality graphicQuality() const { return m_graphicQuality; }
    void setGraphicQuality(eGraphicQuality quality) { m_graphicQuality = quality; }
    float sfxVolume() const { return m_sfxVolume; }
    void setSfxVolume(float volume) { m_sfxVolume = volume; }
    float bgmVolume() const { return m_bgmVolume; }
    void setBgmVolume(float volume) { m_bgmVolume = volume; }
    eStageLayout stageLayout() const { return m_stageLayout; }
    void setStageLayout(eStageLayout layout) { m_stageLayout = layout; }

private:
    // The initial values are the options of a player who has not changed anything yet.
    eGraphicQuality m_graphicQuality = eGraphicQuality::Mid;
    float m_sfxVolume = 1;
    float m_bgmVolume = 1;
    eStageLayout m_stageLayout = eStageLayout::A;
};

} // namespace Game
