#pragma once

#include "zelnor/common/PlainSingleton.h"
#include "zelnor/store/PrefsHelper.h"

namespace Zelnor {

// On/off options kept as preferences, for a game that does not save its options in a block.
class OptionHelper : public PlainSingleton<OptionHelper> {
public:
    static bool getBool(const PrefsHelper::Key& key, bool defaultValue) {
        return PrefsHelper::getBool(key, defaultValue);
    }
    static void setBool(const PrefsHelper::Key& key, bool value) { PrefsHelper::setBool(key, value); }
    static int getInt(const PrefsHelper::Key& key, int defaultValue) { return PrefsHelper::getInt(key, defaultValue); }
    static void setInt(const PrefsHelper::Key& key, int value) { PrefsHelper::setInt(key, value); }

    // Reads the options and pauses what is switched off.
    void initialize();

    bool isBgmOn() const { return m_isBgmOn; }
    void setBgmOn(bool isOn);
    bool isSfxOn() const { return m_isSfxOn; }
    void setSfxOn(bool isOn);
    bool isVibrationOn() const { return m_isVibrationOn; }
    void setVibrationOn(bool isOn);
    int graphicQualityLevel() const { return m_graphicQualityLevel; }

private:
    void getPrefValues();

    bool m_isBgmOn = true;
    bool m_isSfxOn = true;
    bool m_isVibrationOn = true;
    int m_graphicQualityLevel = -1;
};

} // namespace Zelnor
