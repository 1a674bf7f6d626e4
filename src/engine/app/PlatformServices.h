#pragma once

#include "engine/app/Application.h"
#include "engine/platform/database/DatabaseAddress.h"

namespace Engine {

// Tells the services that stand in for a phone's where to keep their files, and whether there is a desktop to use.
void startPlatformServices(const AppOptions& options);

// The run's realtime database: the one that the options name, else `address`, else ranking.db. A relative file lies in
// the data folder. Throws when the address is malformed.
DatabaseAddress databaseAddressOf(const AppOptions& options, std::string_view address);

} // namespace Engine
