#pragma once

#include "build-maps/Theme.h"

namespace BuildMaps {

struct BuiltMap {
    // The JSON of a Game::MapData.
    std::string document;
    std::string tileTemplate;
};

// The same source always gives the same map. Faults are thrown with their file and line.
BuiltMap buildMap(const std::string& name, const XmlNode& source);

} // namespace BuildMaps
