/*
 * Turns the preferences' part of the cloud save into JSON text and back, while PrefsHelper
 * collects the values and puts them in force.
 */
#include "game/settings/GamePrefsHelper.h"

#include "zelnor/system/JsonHelper.h"

namespace Game {

REGISTER_COMPONENT(GamePrefsHelper);

std::string GamePrefsHelper::getCloudData(std::string iv, std::string key, bool isPrettyPrint) {
    CloudData data;
    PrefsHelper::getCloudData(data);
    return JsonHelper::toJson(data, {std::move(iv), std::move(key)}, isPrettyPrint);
}

bool GamePrefsHelper::setCloudData(std::string_view text, std::string iv, std::string key) {
    CloudData data;
    try {
        // Parsed into a local first, so text that makes this throw gives false before
        // setCloudData() has changed a preference.
        data = JsonHelper::fromJson<CloudData>(text, {std::move(iv), std::move(key)});
    } catch (const std::exception& error) {
        Log::warning(fmt::format("The cloud save's preferences were not loaded: {}", error.what()));
        return false;
    }
    PrefsHelper::setCloudData(data);
    return true;
}

} // namespace Game
