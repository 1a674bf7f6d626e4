#pragma once

#include "game/table/GameTable.h"
#include "zelnor/system/LanguageHelper.h"

namespace Game {

// One text, in the language that was current when the table was loaded.
class StringRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::String;

    void parse(TableCells& cells) override;

    const std::string& code() const { return m_code; }
    const std::string& text() const { return m_text; }

private:
    std::string m_code;
    std::string m_text;
};

class StringTable : public Table<StringRow> {
public:
    // The table in that language, read beside the one that the game shows, which stays as it is.
    static StringTable read(eLanguage language, const Crypto& crypto);

    // "", with an error logged, for an unknown code.
    std::string getString(std::string_view code) const;
    bool existCode(std::string_view code) const { return m_rowsByCode.contains(code); }

private:
    void loadDone() override { setRowsByCode(); }
    void setRowsByCode();

    // The keys are views of the rows' own codes.
    std::unordered_map<std::string_view, RowPtr<StringRow>> m_rowsByCode;
};

} // namespace Game
