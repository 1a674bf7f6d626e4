#pragma once

#include "engine/core/Color.h"
#include "zelnor/value/IdValues.h"
#include "zelnor/value/LocalValue.h"
#include "zelnor/value/Ranges.h"

namespace Zelnor {

// The file that a table was read from.
struct TableSource {
    std::string file;
    std::vector<std::string> columnNames;
    // How many cells a row takes; 0 in a table without rows.
    std::size_t columnsRead = 0;
};

// The cells of one line, read from left to right. A bad or missing cell is logged with its file, line and column name
// and reads as zero or empty; only toString, toLocalValue and toType throw instead.
class TableCells {
public:
    TableCells(const TableSource& source, int line, std::vector<std::string_view> cells)
        : m_source(source), m_line(line), m_cells(std::move(cells)) {}

    // Reads one column into each field, with the converter of its type: cells.read(m_stageId, m_grade, m_speed).
    template <class... Values>
    void read(Values&... fields) {
        (readOne(fields), ...);
    }
    void skip(int count) { m_index += count; }
    std::size_t columnsRead() const { return m_index; }

    int toInt();
    std::int64_t toLong();
    bool toBool() { return toInt() != 0; }
    template <class E>
    E toEnum() {
        return static_cast<E>(toInt());
    }
    // Cut to two decimals.
    float toFloat();
    Decimal toDecimal();
    // The replacement turns each backslash-n into a line break.
    std::string toString(bool isReplaceNewLine = false);
    LocalValue toLocalValue(LocalValue::eValue valueType) { return {toString(), valueType}; }
    Color toHtmlColor();

    // T is int, std::int64_t, float (not cut) or std::string.
    template <class T>
    T toType();
    template <class T>
    std::vector<T> toList(char separator = ',');
    template <class T>
    OrderedSet<T> toHashSet(char separator = ',') {
        OrderedSet<T> set;
        for (T& value : toList<T>(separator))
            set.insert(std::move(value));
        return set;
    }
    iMinMax toiMinMax(char separator = ',') { return iMinMax(toList<int>(separator)); }
    fMinMax tofMinMax(char separator = ',') { return fMinMax(toList<float>(separator)); }

    // These read two or three cells.
    IdValue toIdValue() { return {toInt(), toInt()}; }
    IdCount toIdCount() { return {toInt(), toInt()}; }
    IdValue2 toIdValue2() { return {toInt(), toInt(), toInt()}; }
    IdValueCount toIdValueCount() { return {toInt(), toInt(), toInt()}; }
    IdValueD2 toIdValueD2() { return {toInt(), toDecimal(), toDecimal()}; }

    // Logs that the cell read last is bad, for a row that checks more than the converters do.
    void reportBadCell(std::string_view problem) const;

private:
    friend class TableRow;

    void readOne(int& field) { field = toInt(); }
    void readOne(std::int64_t& field) { field = toLong(); }
    void readOne(bool& field) { field = toBool(); }
    void readOne(float& field) { field = toFloat(); }
    void readOne(Decimal& field) { field = toDecimal(); }
    void readOne(std::string& field) { field = toString(); }
    void readOne(iMinMax& field) { field = toiMinMax(); }
    void readOne(fMinMax& field) { field = tofMinMax(); }
    template <class T>
    void readOne(std::vector<T>& field) {
        field = toList<T>();
    }
    template <class E>
    requires std::is_enum_v<E>
    void readOne(E& field) { field = toEnum<E>(); }

    template <class T>
    T convert();
    std::string_view next();
    // These three are about the cell read last.
    bool isMissing() const { return m_index > m_cells.size(); }
    std::string_view current() const { return isMissing() ? "" : m_cells.at(m_index - 1); }
    AssetError errorHere(std::string_view problem) const;

    const TableSource& m_source;
    int m_line;
    std::vector<std::string_view> m_cells;
    std::size_t m_index = 0;
    int m_rowId = 0;
};

} // namespace Zelnor
