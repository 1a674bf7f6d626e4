/*
 * Builds JSON text by appending, with token() adding the comma and line break that a key or value
 * needs first. The depth, the first-in-bracket flag and the after-key flag carry the state from
 * one call to the next.
 */
#include "engine/reflect/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace Engine {
namespace {

// JSON cannot spell infinity or NaN; as null they read back as the field's default.
template <class Real>
std::string spell(Real value) {
    return std::isfinite(value) ? fmt::to_string(value) : "null";
}

} // namespace

void JsonWriter::key(std::string_view name) {
    value(name);
    m_text += m_isPretty ? ": " : ":";
    // Set last, because writing the name goes through token(), which clears it.
    m_isAfterKey = true;
}

void JsonWriter::value(std::int64_t value) {
    const fmt::format_int digits(value);
    token({digits.data(), digits.size()});
}

void JsonWriter::value(float value) {
    token(spell(value));
}

void JsonWriter::value(double value) {
    token(spell(value));
}

void JsonWriter::value(std::string_view text) {
    token("\"");
    for (const char c : text) {
        if (c == '"' || c == '\\')
            m_text += {'\\', c};
        else if (c == '\n')
            m_text += "\\n";
        else if (static_cast<unsigned char>(c) < ' ')
            m_text += fmt::format("\\u{:04x}", int{c});
        else
            m_text += c;
    }
    m_text += '"';
}

void JsonWriter::open(char bracket) {
    token({&bracket, 1});
    ++m_depth;
    m_isFirst = true;
}

void JsonWriter::close(char bracket) {
    // The depth drops first, so a pretty closing bracket lines up with the line that opened it.
    // Clearing m_isFirst lets whatever follows an empty [] get its comma.
    --m_depth;
    if (!std::exchange(m_isFirst, false))
        breakLine();
    m_text += bracket;
}

void JsonWriter::token(std::string_view text) {
    if (!std::exchange(m_isAfterKey, false) && m_depth > 0) {
        if (!std::exchange(m_isFirst, false))
            m_text += ',';
        breakLine();
    }
    m_text += text;
}

void JsonWriter::breakLine() {
    if (m_isPretty)
        m_text.append(1, '\n').append(static_cast<std::size_t>(m_depth) * 4, ' ');
}

} // namespace Engine
