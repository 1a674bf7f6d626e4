/*
 * Reads the index files of an asset from the mounted packs into rows of words. Each row remembers
 * its file and line, so that a bad column is reported where it stands, though only once it is
 * read.
 */
#include "engine/assets/BakedIndex.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace Engine::BakedIndex {

const std::string& Row::word(std::size_t column) const {
    if (column >= words.size())
        throw AssetError(file.string(), line, "the line is cut short");
    return words[column];
}

float Row::number(std::size_t column) const {
    const auto value = toNumber<float>(word(column));
    if (!value)
        throw AssetError(file.string(), line, fmt::format("\"{}\" is not a number", word(column)));
    return *value;
}

std::filesystem::path Row::fileBeside(const std::string& ending) const {
    // Only the index ending is swapped, and the dot is added: "hero.index" with "0.page" gives
    // "hero.0.page".
    return std::filesystem::path(file).replace_extension(ending);
}

std::vector<Row> read(const std::string& assetPath) {
    std::vector<Row> rows;
    for (const auto& pack : service<Resources>().packs()) {
        const auto file = pack / "baked" / (assetPath + ".index");
        if (!is_regular_file(file))
            continue;
        const std::string text = readFile(file);
        // Empty lines yield no row but still count, so the line numbers in errors match the file.
        const auto lines = split(text, '\n');
        // The first line is the baker's own.
        for (std::size_t i = 1; i < lines.size(); ++i)
            if (const auto columns = words(lines[i]); !columns.empty())
                rows.push_back({file, static_cast<int>(i) + 1, {columns.begin(), columns.end()}});
    }
    return rows;
}

} // namespace Engine::BakedIndex
