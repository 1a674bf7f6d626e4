#pragma once

#include "zelnor/settings/BaseAdSettings.h"
#include "zelnor/settings/BaseSettings.h"
#include "zelnor/settings/SettingsAsset.h"

namespace Game {
using namespace Zelnor;

// The settings to which the game adds nothing.
class AdSettings : public BaseAdSettings, public SettingsAsset<AdSettings> {};
class AESSettings : public BaseAESSettings, public SettingsAsset<AESSettings> {};
class BuildSettings : public BaseBuildSettings, public SettingsAsset<BuildSettings> {};

} // namespace Game
