#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace Engine {

// Throws a std::runtime_error with the formatted text.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// A fault in an asset's source. Reads "file:line: what is wrong"; line 0 stands for the file as a whole.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, int line, std::string_view message)
        : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, message)
                                      : fmt::format("{}: {}", file, message)) {}
};

} // namespace Engine
