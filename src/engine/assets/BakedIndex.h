#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The table of words that the asset build writes beside an asset's baked files.
namespace Engine::BakedIndex {

// Reading a column that is missing or malformed throws an error that names the file and line.
struct Row {
    std::filesystem::path file;
    int line = 0;
    std::vector<std::string> words;

    const std::string& word(std::size_t column) const;
    float number(std::size_t column) const;
    // The asset's baked file with that ending: "wav", "0.page".
    std::filesystem::path fileBeside(const std::string& ending) const;
};

// The asset's rows in every pack that has it, the newest pack first.
std::vector<Row> read(const std::string& assetPath);

} // namespace Engine::BakedIndex
