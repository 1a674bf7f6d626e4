#include "zelnor/table/Table.h"

#include "engine/assets/Resources.h"
#include "zelnor/common/Debugx.h"
#include "zelnor/value/ProbabilityHelper.h"

namespace Zelnor {
namespace {

std::string readTableText(std::string_view filename, const std::string& file, const Crypto& crypto) {
    const auto stored = service<Resources>().readText(file);
    Logx::assertTrue(stored.has_value(), "text is null, not found {0}", filename);
    if (!stored)
        throw AssetError(file, 0, "there is no such table");

    // Ciphertext has no TAB, and a wrong key that happens to leave valid padding does not also leave valid UTF-8.
    std::optional<std::string> text = crypto.decodeStrict(*stored);
    if (!text || text->find('\t') == text->npos)
        throw AssetError(file, 0, "not a table, or it does not fit the table key pair");
    return std::move(*text);
}

// Each line ends at its own CR LF, CR or LF, so that a file which mixes them loses no rows.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (auto end = text.find_first_of("\r\n");; end = text.find_first_of("\r\n")) {
        lines.push_back(text.substr(0, end));
        if (end == text.npos)
            return lines;
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
}

} // namespace

void ITable::load(int tableId, std::string_view filename, const Crypto& crypto) {
    Logx::assertTrue(!filename.empty(), "filename is null or empty");
    m_tableId = tableId;
    m_source->file = fmt::format("{}{}", filename, extension);
    const std::string text = readTableText(filename, m_source->file, crypto);
    const auto lines = splitLines(text);
    for (const std::string_view name : split(lines[0], '\t'))
        m_source->columnNames.emplace_back(name);
    for (int index = 1; index < std::ssize(lines); ++index)
        if (auto cells = split(lines[index], '\t'); cells.size() >= 2)
            addRow(filename, index + 1, std::move(cells));
    loadDone();
}

void ITable::addRow(std::string_view filename, int line, std::vector<std::string_view> texts) {
    const auto row = createRow();
    row->m_source = m_source;
    row->m_line = line;
    TableCells cells(*m_source, line, std::move(texts));
    row->parse(cells);
    m_source->columnsRead = cells.columnsRead();

    const int id = row->id();
    if (!m_rows.insert(id, row)) {
        if (Debugx::isActive())
            Logx::error("{0} duplicated id {1}", filename, id);
        throw AssetError(row->file(), line, fmt::format("id {} is already on line {}", id, m_rows.at(id)->line()));
    }
    onRowAdded(row);
    if (m_firstRowId == 0)
        m_firstRowId = id;
    m_lastRowId = id;
}

RowPtr<TableRow> ITable::getRow(IntKey row) const {
    Logx::assertTrue(row >= 1, "Invalid row {0}", row.value);
    if (const auto* found = m_rows.find(row))
        return *found;
    Logx::error("Failed {0} getRow(), {1} is not found", typeName(typeid(*this)), row.value);
    return nullptr;
}

RowPtr<TableRow> ITable::lookUp(int row) const {
    Logx::assertTrue(row >= 1, "Invalid row {0}", row);
    const auto* found = m_rows.find(row);
    Logx::assertTrue(found, "Failed getRow(), {0} is not found", row);
    return found ? *found : nullptr;
}

std::vector<int> ITable::getIds() const {
    std::vector<int> ids;
    for (const auto& [id, row] : m_rows)
        ids.push_back(id);
    return ids;
}

std::vector<int> ITable::getSortIds() const {
    std::vector<int> ids = getIds();
    std::ranges::sort(ids);
    return ids;
}

std::vector<int> ITable::getReverseIds() const {
    const std::vector<int> ids = getIds();
    return {ids.rbegin(), ids.rend()};
}

int ITable::getRandId() const {
    return ProbabilityHelper::getRand(getIds());
}

} // namespace Zelnor
