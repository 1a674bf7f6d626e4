#pragma once

#include <string>
#include <vector>

namespace Bake {

using Command = std::vector<std::string>;

// Runs a program, without a shell, and returns all that it printed. Throws that text when the program fails.
std::string run(Command command);

} // namespace Bake
