#include "engine/core/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <system_error>

namespace Engine {
namespace {

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::system_error lastError(std::string_view action, const std::filesystem::path& file) {
    const int code = errno;
    return {code, std::generic_category(), fmt::format("cannot {} {}", action, file.string())};
}

} // namespace

std::string readFile(const std::filesystem::path& file) {
    const Stream stream(std::fopen(file.c_str(), "rbe"), std::fclose);
    if (!stream)
        throw lastError("read", file);
    std::string content;
    std::array<char, 16384> buffer;
    while (const auto count = std::fread(buffer.data(), 1, buffer.size(), stream.get()))
        content.append(buffer.data(), count);
    if (std::ferror(stream.get()))
        throw lastError("read", file);
    return content;
}

void writeFile(const std::filesystem::path& file, std::string_view content) {
    const std::string draft = fmt::format("{}.{}.tmp", file.string(), gettid());
    const Stream stream(std::fopen(draft.c_str(), "wbe"), std::fclose);
    const bool isWritten = stream &&
                           (content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get()) == 1) &&
                           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!isWritten || std::rename(draft.c_str(), file.c_str()) != 0) {
        const std::system_error error = lastError("write", file);
        std::remove(draft.c_str());
        throw std::system_error(error);
    }
}

} // namespace Engine
