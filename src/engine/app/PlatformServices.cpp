/*
 * Passes the run's options on to the platform services and works out which database the run uses.
 * Both place relative files through the same helper, so a run without a data folder gets empty
 * paths for them.
 */
#include "engine/app/PlatformServices.h"

#include "engine/core/Service.h"
#include "engine/platform/services/Analytics.h"
#include "engine/platform/services/Notifications.h"
#include "engine/platform/services/Profile.h"
#include "engine/platform/services/Rumble.h"
#include "engine/platform/services/SavedGames.h"

namespace Engine {
namespace {

// Without a data folder nothing is saved, so there is no such path either.
std::filesystem::path inDataFolder(const AppOptions& options, const std::filesystem::path& name) {
    // An absolute name holds even without a data folder, because joining a folder with an absolute
    // path yields that path. With no folder, "ranking.db" becomes empty while "/tmp/ranking.db"
    // stays.
    return options.dataFolder.empty() && name.is_relative() ? "" : options.dataFolder / name;
}

} // namespace

void startPlatformServices(const AppOptions& options) {
    service<Analytics>().setFile(inDataFolder(options, "analytics.jsonl"));
    service<SavedGames>().setFolder(options.cloudFolder.empty() ? inDataFolder(options, "cloud") : options.cloudFolder);
    if (!options.playerName.empty())
        service<Profile>().setName(options.playerName);
    if (options.hasWindow) {
        service<Notifications>().useDesktop(options.productName);
        service<Rumble>().useControllers();
    }
}

DatabaseAddress databaseAddressOf(const AppOptions& options, std::string_view address) {
    if (!options.databaseAddress.empty())
        address = options.databaseAddress;
    DatabaseAddress parsed = DatabaseAddress::parse(address.empty() ? "ranking.db" : address);
    // The password goes to a server address only; a file address is placed in the data folder
    // instead.
    if (parsed.isServer())
        parsed.password = options.databasePassword;
    else
        parsed.file = inDataFolder(options, parsed.file);
    return parsed;
}

} // namespace Engine
