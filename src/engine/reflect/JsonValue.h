#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A place in a parsed JSON text, which keeps the parser's heavy header out of everyone else's build. Reading a value
// as a kind that it is not throws.
class JsonValue {
public:
    static JsonValue parse(std::string_view text);

    bool isNull() const;
    void read(bool& value) const;
    void read(int& value) const;
    void read(std::int64_t& value) const;
    void read(float& value) const;
    void read(double& value) const;
    void read(std::string& value) const;

    std::vector<JsonValue> items() const;
    std::vector<std::pair<std::string_view, JsonValue>> members() const;

private:
    explicit JsonValue(std::shared_ptr<const void> value) : m_value(std::move(value)) {}

    std::shared_ptr<const void> m_value;
};

} // namespace Engine
