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

std::string copyPrefix(const fs::path& file) {
    return file.filename().string() + ".damaged-";
}

bool holdsSomething(const fs::path& file) {
    std::error_code absent;
    const std::uintmax_t size = fs::file_size(file, absent);
    return !absent && size > 0;
}

// No more than a path can be: a record of any other length was not written as one, and its text may be too long for
// the desktop's box.
std::string beginningOf(const fs::path& record) {
    std::string text(PATH_MAX + 1, '\0');
    const int descriptor = open(record.c_str(), O_RDONLY | O_CLOEXEC);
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

bool isName(std::string_view text) {
    const auto isControl = [](unsigned char letter) { return letter < 0x20 || letter == 0x7f; };
    return !text.empty() && text.size() <= PATH_MAX && std::ranges::none_of(text, isControl);
}

std::optional<fs::path> latestCopy(const fs::path& file) {
    const std::string prefix = copyPrefix(file);
    std::optional<fs::path> latest;
    long highest = 0;
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), unreadable)) {
        const std::string name = entry.path().filename().string();
        long number = 0;
        const char* digits = name.data() + prefix.size();
        const char* end = name.data() + name.size();
        if (!name.starts_with(prefix) || std::from_chars(digits, end, number).ptr != end || number <= highest ||
            !fs::is_regular_file(entry.path(), unreadable))
            continue;
        highest = number;
        latest = entry.path();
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
    // A journal would be played back into it.
    return !holdsSomething(file) && !holdsSomething(file.string() + "-journal");
}

fs::path recordOf(const fs::path& file) {
    return file.string() + ".reset";
}

std::optional<Notice> owedNotice(const fs::path& file, const std::optional<fs::path>& kept) {
    const fs::path record = recordOf(file);
    std::error_code unreadable;
    if (!fs::is_regular_file(record, unreadable))
        return kept ? std::optional(saveResetNotice(*kept)) : std::nullopt;
    const std::string named = beginningOf(record);
    if (isName(named) && fs::exists(fs::path(named), unreadable))
        return saveResetNotice(named);
    return saveResetNotice(latestCopy(file).value_or(file.parent_path()));
}

} // namespace Engine::KeptCopies
