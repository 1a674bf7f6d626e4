#pragma once

#include "playtest/Session.h"

namespace Playtest {

void runLine(Session& session, std::string_view line);

// Runs a script (docs/playtest.md) to its end and finishes the session. The first line that fails throws an AssetError
// with `name` and its number.
void runScript(Session& session, std::string_view name, std::string_view script);

} // namespace Playtest
