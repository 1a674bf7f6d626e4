#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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

Stream createDraft(const std::string& draft, FileReaders readers) {
    // One that a crash left behind would keep its mode.
    std::remove(draft.c_str());
    const int descriptor =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, readers == FileReaders::Owner ? 0600 : 0666);
    Stream stream(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), std::fclose);
    if (descriptor >= 0 && !stream)
        close(descriptor);
    return stream;
}

// A new name is only in the folder's memory until the folder itself reaches the disk: a power cut could bring back
// the old file.
bool syncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // Some file systems cannot sync a folder, and keep names by other means.
    const bool isSynced = fsync(descriptor) == 0 || errno == EINVAL;
    close(descriptor);
    return isSynced;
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

void writeFile(const std::filesystem::path& file, std::string_view content, FileReaders readers) {
    const std::string draft = fmt::format("{}.{}.tmp", file.string(), gettid());
    const Stream stream = createDraft(draft, readers);
    const bool isWritten = stream &&
                           (content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get()) == 1) &&
                           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!isWritten || std::rename(draft.c_str(), file.c_str()) != 0) {
        const std::system_error error = lastError("write", file);
        std::remove(draft.c_str());
        throw std::system_error(error);
    }
    if (!syncFolderOf(file))
        throw lastError("write", file);
}

} // namespace Engine
