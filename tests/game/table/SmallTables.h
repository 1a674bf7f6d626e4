#pragma once

#include "game/table/GameTableHelper.h"
#include "support/EngineTest.h"
#include "zelnor/system/LanguageHelper.h"

namespace Game {

// A run in English whose tables hold only what the test writes.
class SmallTables : public Testing::EngineTest {
protected:
    // Cells are written apart by blanks, and a blank inside a cell as "~".
    void load(std::map<eTable, std::vector<std::string>> tables, const Crypto& crypto = {}) {
        LanguageHelper::setLanguage(eLanguage::En);
        for (const eTable key : enumValues<eTable>()) {
            std::string text = fmt::format("id cells\n{}\n", fmt::join(tables[key], "\n"));
            std::ranges::replace(text, ' ', '\t');
            std::ranges::replace(text, '~', ' ');
            writeAsset(fmt::format("Table/{}Table.tsv", key), crypto.encode(text));
        }
        helper().initialize(crypto);
    }

    static GameTableHelper& helper() { return GameTableHelper::instance(); }
    // That many more cells of 0.
    static std::string zeros(int count) { return fmt::format(" {}", fmt::join(std::vector(count, 0), " ")); }
};

} // namespace Game
