#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ContentCheck {

// Loads the mounted content and holds it to every rule. Each breach reads "file:line: what is wrong".
// `codeFolder` has the C++ sources, whose string codes and sound ids must exist.
std::vector<std::string> run(const std::filesystem::path& codeFolder);

} // namespace ContentCheck
