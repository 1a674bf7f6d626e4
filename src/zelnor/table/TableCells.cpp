#include "zelnor/table/TableCells.h"

#include "zelnor/common/Logx.h"
#include "zelnor/text/NumberParser.h"

namespace Zelnor {
namespace {

template <class T>
std::optional<T> parseCell(std::string_view text) {
    if constexpr (std::is_integral_v<T>)
        return parseInteger<T>(text);
    else if constexpr (std::is_same_v<T, float>)
        return parseFloat(text, true);
    else if constexpr (std::is_same_v<T, Decimal>)
        return Decimal::tryParse(text);
    else
        return T(text);
}

template <class T>
constexpr std::string_view notA = std::is_integral_v<T> ? "is not an integer" : "is not a number";

} // namespace

std::string_view TableCells::next() {
    ++m_index;
    return current();
}

AssetError TableCells::errorHere(std::string_view problem) const {
    const auto& names = m_source.columnNames;
    const std::string name = m_index <= names.size() ? names.at(m_index - 1) : std::to_string(m_index - 1);
    return {m_source.file, m_line, fmt::format("column \"{}\" {}", name, isMissing() ? "is missing" : problem)};
}

void TableCells::reportBadCell(std::string_view problem) const {
    Logx::error("id {0}, value : {1}, column {2}, {3}", m_rowId, current(), m_index - 1, errorHere(problem).what());
}

template <class T>
T TableCells::convert() {
    const auto value = parseCell<T>(next());
    if (!value)
        reportBadCell(notA<T>);
    return value.value_or(T{});
}

int TableCells::toInt() {
    return convert<int>();
}

std::int64_t TableCells::toLong() {
    return convert<std::int64_t>();
}

float TableCells::toFloat() {
    // The nudge keeps 0.53 from falling to 0.52.
    return std::trunc((convert<float>() + 0.000001f) * 100) / 100;
}

Decimal TableCells::toDecimal() {
    return convert<Decimal>();
}

std::string TableCells::toString(bool isReplaceNewLine) {
    std::string text = toType<std::string>();
    if (isReplaceNewLine)
        for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at))
            text.replace(at, 2, "\n");
    return text;
}

Color TableCells::toHtmlColor() {
    try {
        return Color::parse(next());
    } catch (const std::exception&) {
        Logx::error("Failed toHtmlColor {0}, {1}", current(), errorHere("is not a colour").what());
        return {};
    }
}

template <class T>
T TableCells::toType() {
    auto value = parseCell<T>(next());
    if (!value || isMissing())
        throw errorHere(notA<T>);
    return std::move(*value);
}

template <class T>
std::vector<T> TableCells::toList(char separator) {
    std::vector<T> list;
    for (const std::string_view piece : split(next(), separator)) {
        auto value = parseCell<T>(piece);
        if (!value || isMissing()) {
            reportBadCell(fmt::format("has an item that {}", notA<T>));
            return {};
        }
        list.push_back(std::move(*value));
    }
    return list;
}

template int TableCells::toType();
template std::int64_t TableCells::toType();
template float TableCells::toType();
template std::string TableCells::toType();
template std::vector<int> TableCells::toList(char);
template std::vector<std::int64_t> TableCells::toList(char);
template std::vector<float> TableCells::toList(char);
template std::vector<std::string> TableCells::toList(char);

} // namespace Zelnor
