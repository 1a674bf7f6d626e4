/*
 * Declares a writer that turns a sequence of calls into one JSON text. It relies on its callers to
 * pair each begin with its end and to write a key before each value in an object. take() comes
 * last, as it moves the text out.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Writes JSON text value by value: keys keep their order, and a float its shortest exact spelling.
class JsonWriter {
public:
    explicit JsonWriter(bool isPretty) : m_isPretty(isPretty) {}

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void key(std::string_view name);

    void null() { token("null"); }
    void value(bool value) { token(value ? "true" : "false"); }
    // The parameter hides the method's name, hence `this->`.
    void value(int value) { this->value(std::int64_t{value}); }
    void value(std::int64_t value);
    void value(float value);
    void value(double value);
    void value(std::string_view text);

    std::string take() { return std::move(m_text); }

private:
    void open(char bracket);
    void close(char bracket);
    void token(std::string_view text);
    void breakLine();

    std::string m_text;
    bool m_isPretty;
    int m_depth = 0;
    // True after an opening bracket until something is written, so that the first item gets no
    // comma.
    bool m_isFirst = true;
    bool m_isAfterKey = false;
};

} // namespace Engine
