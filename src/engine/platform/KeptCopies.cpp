#include "engine/platform/KeptCopies.h"

#include "engine/platform/SaveNotices.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>

namespace Engine::KeptCopies {
namespace {

namespace fs = std::filesystem;

bool holdsSomething(const fs::path& file) {
    std::error_code absent;
    const std::uintmax_t size = fs::file_size(file, absent);
    return !absent && size > 0;
}

// No more than a path can be: a record of any other length was not written by the game, and its text may be too long
// for the desktop's box.
std::string beginningOf(const fs::path& record) {
    std::string text(PATH_MAX + 1, '\0');
    const int descriptor = open(record.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    std::size_t length = 0;
    if (descriptor >= 0) {
        ssize_t count = 0;
        while (length < text.size() && (count = read(descriptor, text.data() + length, text.size() - length)) > 0)
            length += count;
        close(descriptor);
    }
    text.resize(length);
    return text;
}

// N, when `name` is that of the copy FILE.damaged-N of the file, as the game names them: beside it, and nothing else.
std::optional<long> copyNumber(const fs::path& file, std::string_view name) {
    const std::string prefix = file.string() + ".damaged-";
    // The first digit leads, as the game writes the number: no sign, no zero.
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name[prefix.size()] < '1' ||
        name[prefix.size()] > '9')
        return std::nullopt;
    long number = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

bool isFile(const fs::path& file) {
    std::error_code unreadable;
    return fs::is_regular_file(file, unreadable);
}

std::optional<fs::path> latestCopy(const fs::path& file) {
    std::optional<fs::path> latest;
    long highest = 0;
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), unreadable)) {
        const std::optional<long> number = copyNumber(file, entry.path().string());
        if (number && *number > highest && isFile(entry.path())) {
            highest = *number;
            latest = entry.path();
        }
    }
    return latest;
}

} // namespace

fs::path unusedName(const fs::path& file) {
    std::string target;
    const auto isTaken = [&](const char* suffix) { return fs::exists(target + suffix); };
    int number = 0;
    do
        target = fmt::format("{}.damaged-{}", file.string(), ++number);
    while (std::ranges::any_of(fileSuffixes, isTaken));
    return target;
}

void moveAside(const fs::path& file, const fs::path& target) {
    for (const std::string suffix : fileSuffixes) {
        const fs::path from = file.string() + suffix;
        if (suffix.empty() || (suffix != "-shm" && holdsSomething(from)))
            fs::rename(from, target.string() + suffix);
        else
            fs::remove(from);
    }
}

bool holdsNothing(const fs::path& file) {
    // A journal beside it holds pages of the save from before a change that did not end.
    return !holdsSomething(file) && !holdsSomething(file.string() + "-journal");
}

fs::path recordOf(const fs::path& file) {
    return file.string() + ".reset";
}

std::optional<Notice> owedNotice(const fs::path& file, const std::optional<fs::path>& kept) {
    const fs::path record = recordOf(file);
    if (!isFile(record))
        return kept ? std::optional(saveResetNotice(*kept)) : std::nullopt;
    // A name from the record only when it is that of a copy that is there: whatever else it holds is not told.
    const std::string named = beginningOf(record);
    if (copyNumber(file, named) && isFile(named))
        return saveResetNotice(named);
    return saveResetNotice(latestCopy(file).value_or(file.parent_path()));
}

} // namespace Engine::KeptCopies
