/*
 * Gives the rules the tables as raw text with the place of each cell. sheet reads a table's file
 * on first use and keeps it, cut into lines and cells, in the Sheets service. cells asks
 * findColumns which columns a pattern names and collects their cells. The column positions come
 * from the loaded tables, so those must be loaded first.
 */
#include "content-check/Cells.h"

#include "engine/assets/Resources.h"
#include "zelnor/text/NumberParser.h"

namespace ContentCheck {
namespace {

struct Column {
    eTable key;
    std::size_t index;
};

struct Sheets {
    std::map<eTable, Sheet> byKey;
};

// "effectId2" gives "effectId". A name of digits alone gives an empty text, since npos + 1 wraps
// to 0.
std::string_view withoutNumber(std::string_view name) {
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

std::vector<Column> findColumns(std::string_view pattern) {
    // Without a dot there is one part, which is both front and back, so no table is ruled out.
    const auto parts = split(pattern, '.');
    std::vector<Column> found;
    for (const eTable key : allTables()) {
        if (parts.size() > 1 && enumName(key) != parts.front())
            continue;
        const auto& names = table(key).source().columnNames;
        for (std::size_t index = 0; index < names.size(); ++index)
            if (names[index] == parts.back() || withoutNumber(names[index]) == parts.back())
                found.push_back({key, index});
    }
    return found;
}

} // namespace

std::vector<int> Cell::numbers() const {
    std::vector<int> list;
    // An unreadable piece keeps its position: "3,x,5" gives 3, 0, 5.
    for (const std::string_view piece : split(text, ','))
        list.push_back(parseInteger<int>(piece).value_or(0));
    return list;
}

std::vector<eTable> allTables() {
    auto keys = enumValues<eTable>();
    std::erase(keys, eTable::None);
    return keys;
}

std::string readText(eTable key) {
    return service<Resources>().readText(table(key).source().file).value();
}

const Sheet& sheet(eTable key) {
    Sheet& lines = service<Sheets>().byKey[key];
    if (lines.empty()) {
        std::string text = readText(key);
        // The line break that ends the file would otherwise add a last line with a single empty
        // cell.
        if (text.ends_with('\n'))
            text.pop_back();
        for (const std::string_view line : split(text, '\n')) {
            const auto pieces = split(line, '\t');
            lines.emplace_back(pieces.begin(), pieces.end());
        }
    }
    return lines;
}

std::vector<Cell> cells(std::string_view columns) {
    std::vector<Cell> found;
    for (const std::string_view pattern : words(columns)) {
        expect(isColumn(pattern), {"Table"}, "no header has the column {0}", pattern);
        for (const auto& [key, index] : findColumns(pattern)) {
            const TableSource& source = table(key).source();
            // Lines count from 1 as in a Place, so 2 skips the header and the index is one less. A
            // line too short for the column is passed over here; a rule of its own compares cell
            // counts.
            for (int line = 2; line <= std::ssize(sheet(key)); ++line)
                if (const auto& texts = sheet(key)[line - 1]; index < texts.size())
                    found.push_back({{source.file, line}, source.columnNames[index], texts[index]});
        }
    }
    return found;
}

bool isColumn(std::string_view column) {
    return !findColumns(column).empty();
}

} // namespace ContentCheck
