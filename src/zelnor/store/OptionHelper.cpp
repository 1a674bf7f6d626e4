/*
 * Keeps three copies of an option in step: the member, the stored preference and, for sound, the
 * pause state of SoundHelper. Until initialize() has run, the members hold their defaults and not
 * what was stored.
 */
#include "zelnor/store/OptionHelper.h"

#include "zelnor/sound/SoundHelper.h"

namespace Zelnor {

void OptionHelper::initialize() {
    // Has to come first, since the pauses below depend on the values it reads.
    getPrefValues();
    if (!m_isBgmOn)
        SoundHelper::instance()->setPauseBgm(true);
    if (!m_isSfxOn)
        SoundHelper::instance()->setPauseSfx(true);
}

void OptionHelper::getPrefValues() {
    m_isBgmOn = getBool(PrefsKey::Bgm, true);
    m_isSfxOn = getBool(PrefsKey::Sfx, true);
    m_isVibrationOn = getBool(PrefsKey::Vibration, true);
    m_graphicQualityLevel = getInt(PrefsKey::GrahpicQualityLevel, 0);
}

void OptionHelper::setBgmOn(bool isOn) {
    m_isBgmOn = isOn;
    setBool(PrefsKey::Bgm, isOn);
    // The sense is inverted: on means not paused.
    SoundHelper::instance()->setPauseBgm(!isOn);
}

void OptionHelper::setSfxOn(bool isOn) {
    m_isSfxOn = isOn;
    setBool(PrefsKey::Sfx, isOn);
    SoundHelper::instance()->setPauseSfx(!isOn);
}

void OptionHelper::setVibrationOn(bool isOn) {
    m_isVibrationOn = isOn;
    setBool(PrefsKey::Vibration, isOn);
}

} // namespace Zelnor
