/*
 * Loads the texts of one language and finds them by code. Rows look up the current language while
 * they parse, so reading another language means switching it, loading, and switching back. An
 * index from code to row is built after loading.
 */
#include "game/table/system/StringTable.h"

#include "zelnor/common/Logx.h"
#include "zelnor/system/LanguageHelper.h"

namespace Game {

void StringRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_code);
    // The language columns follow the code: a language numbered 2 skips two cells and reads the
    // third.
    cells.skip(toInt(LanguageHelper::language()));
    try {
        m_text = cells.toString(true);
    } catch (const AssetError& error) {
        // A text that cannot be read is only logged, so the row stays with an empty text and
        // loading goes on.
        Logx::error("Failed parse string table, id {0}, code {1}", id(), m_code);
        Logx::exception(error);
    }
}

StringTable StringTable::read(eLanguage language, const Crypto& crypto) {
    // A row reads the column of the current language.
    const eLanguage shown = LanguageHelper::language();
    LanguageHelper::setLanguage(language);
    StringTable table;
    try {
        table.load(toInt(StringRow::tableKey), "Table/StringTable", crypto);
    } catch (...) {
        // Restored before rethrowing, or the game would go on in the other language.
        LanguageHelper::setLanguage(shown);
        throw;
    }
    LanguageHelper::setLanguage(shown);
    return table;
}

std::string StringTable::getString(std::string_view code) const {
    if (const auto found = m_rowsByCode.find(code); found != m_rowsByCode.end())
        return found->second->text();
    Logx::error("Failed find string code {0}", code);
    return "";
}

void StringTable::setRowsByCode() {
    // emplace leaves an existing key alone, so first is the earlier row and the error can name
    // both lines.
    for (const auto& row : toList())
        if (const auto [first, isNew] = m_rowsByCode.emplace(row->code(), row); !isNew)
            throw AssetError(row->file(), row->line(),
                             fmt::format("code \"{}\" is already on line {}", row->code(), first->second->line()));
}

} // namespace Game
