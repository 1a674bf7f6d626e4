#pragma once

#include "zelnor/store/PrefsHelper.h"

namespace Game {
using namespace Zelnor;

// The game's preferences, with their part of the cloud save.
class GamePrefsHelper : public PrefsHelper {
public:
    struct CloudData : BaseCloudData {};

    static Ref<GamePrefsHelper> getInstance() { return instance().as<GamePrefsHelper>(); }

    std::string getCloudData(std::string iv, std::string key, bool isPrettyPrint = false) override;
    bool setCloudData(std::string_view text, std::string iv, std::string key) override;
};

} // namespace Game
