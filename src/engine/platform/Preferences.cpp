#include "engine/platform/Preferences.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/platform/SaveNotices.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The database comes last: a log that a crash left behind without it would be taken for the next one's.
constexpr const char* fileSuffixes[] = {"-wal", "-shm", "-journal", ""};

void restrictToOwner(const fs::path& file) {
    // Some file systems have no modes, and that is no reason not to play.
    std::error_code ignored;
    for (const char* suffix : fileSuffixes)
        fs::permissions(file.string() + suffix, fs::perms::group_all | fs::perms::others_all | fs::perms::owner_exec,
                        fs::perm_options::remove, ignored);
}

fs::path unusedDamagedName(const fs::path& file) {
    std::string target;
    const auto isTaken = [&](const char* suffix) { return fs::exists(target + suffix); };
    int number = 0;
    do
        target = fmt::format("{}.damaged-{}", file.string(), ++number);
    while (std::ranges::any_of(fileSuffixes, isTaken));
    return target;
}

void moveAside(const fs::path& file, const fs::path& target) {
    for (const char* suffix : fileSuffixes)
        if (fs::exists(file.string() + suffix))
            fs::rename(file.string() + suffix, target.string() + suffix);
}

// Beside the file: the name of the damaged file that it stands for, until the player has read that it was.
fs::path noticeFileIn(const fs::path& folder) {
    return folder / "prefs.db.reset";
}

[[noreturn]] void tellWhy(const SqlError& error, const fs::path& folder) {
    if (error.isDiskFull())
        throw NoticeError(diskFullNotice(folder));
    throw NoticeError(cannotSaveNotice(folder, fmt::format("the saved game cannot be opened ({})", error.what())));
}

std::optional<Notice> owedNotice(const fs::path& folder) {
    std::string kept;
    try {
        kept = readFile(noticeFileIn(folder));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    return Notice{
        "notice_save_reset",
        {kept},
        fmt::format("Your saved game could not be read, so a new one was started. The old file is kept as {}.", kept)};
}

} // namespace

std::optional<Notice> Preferences::open(const fs::path& folder) {
    *this = {};
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw NoticeError(cannotSaveNotice(folder, std::strerror(errno)));
    const fs::path file = folder / "prefs.db";
    if (fs::is_directory(file))
        throw NoticeError(saveIsFolderNotice(file));
    restrictToOwner(file);
    try {
        // SQLite would take a file cut to nothing for a new one, and delete its log.
        if (!fs::is_regular_file(file) || fs::file_size(file) > 0) {
            load(file);
            m_folder = folder;
            return owedNotice(folder);
        }
    } catch (const SqlError& error) {
        if (!error.isBadContent() || error.isDiskFull())
            tellWhy(error, folder);
    }
    startAnew(file, folder);
    m_folder = folder;
    return owedNotice(folder);
}

void Preferences::startAnew(const fs::path& file, const fs::path& folder) {
    const fs::path kept = unusedDamagedName(file);
    // Before the move, so that no kill can lose it. One that is owed already tells of the player's own save, and
    // what is damaged now may be only the new file that a kill cut short.
    if (!fs::exists(noticeFileIn(folder))) {
        try {
            writeFile(noticeFileIn(folder), kept.string(), FileReaders::Owner);
        } catch (const std::system_error& error) {
            if (isDiskFull(error.code().value()))
                throw NoticeError(diskFullNotice(folder));
            throw NoticeError(cannotSaveNotice(folder, error.what()));
        }
    }
    moveAside(file, kept);
    try {
        load(file);
    } catch (const SqlError& error) {
        tellWhy(error, folder);
    }
}

void Preferences::forgetNotice() {
    std::error_code ignored;
    if (!m_folder.empty())
        fs::remove(noticeFileIn(m_folder), ignored);
}

std::optional<SqlValue> Preferences::readStored(const fs::path& folder, const std::string& key) {
    const fs::path file = folder / "prefs.db";
    const auto read = [&](auto access) -> std::optional<std::vector<SqlRow>> {
        try {
            return SqlConnection(file, access).run("SELECT value FROM prefs WHERE key = ?", {key});
        } catch (const SqlError&) {
            return std::nullopt;
        }
    };
    if (!fs::is_regular_file(file))
        return std::nullopt;
    // Without room or rights for the index beside the log, only the file itself can be read.
    auto rows = read(SqlConnection::ReadOnly{});
    if (!rows)
        rows = read(SqlConnection::Immutable{});
    if (!rows || rows->empty())
        return std::nullopt;
    return rows->front().front();
}

void Preferences::load(const fs::path& file) {
    SqlConnection database(file);
    database.checkIntegrity();
    database.run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)");
    for (SqlRow& row : database.run("SELECT CAST(key AS TEXT), value FROM prefs WHERE key IS NOT NULL"))
        m_values[std::get<std::string>(row[0])] = std::move(row[1]);
    // A save still reaches the file's log before flush() returns, but the log reaches the file on another thread.
    database.leaveCheckpoints();
    m_database = std::move(database);
    m_checkpointer = std::make_unique<Checkpointer>(file);
}

template <class T>
T Preferences::get(const std::string& key, T fallback) const {
    const auto found = m_values.find(key);
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::getString(const std::string& key, std::string fallback) const {
    return get(key, std::move(fallback));
}

int Preferences::getInt(const std::string& key, int fallback) const {
    return static_cast<int>(get<std::int64_t>(key, fallback));
}

float Preferences::getFloat(const std::string& key, float fallback) const {
    return static_cast<float>(get<double>(key, fallback));
}

void Preferences::set(const std::string& key, SqlValue value) {
    // A new key is a change even when it holds NULL.
    const auto [stored, isNew] = m_values.try_emplace(key);
    if (!isNew && stored->second == value)
        return;
    stored->second = std::move(value);
    m_changedKeys.insert(key);
}

void Preferences::remove(const std::string& key) {
    if (m_values.erase(key))
        m_changedKeys.insert(key);
}

void Preferences::copy(const std::string& from, const std::string& to) {
    const auto found = m_values.find(from);
    if (found != m_values.end())
        set(to, found->second);
}

void Preferences::flush() {
    try {
        if (m_database && !m_changedKeys.empty())
            writeChanges();
    } catch (const SqlError& error) {
        m_lastFailure = Failure{error.isDiskFull(), roomForChanges()};
        fail("{} ({}).", saveFailure, error.what());
    }
    m_lastFailure.reset();
    m_changedKeys.clear();
}

void Preferences::writeChanges() {
    SqlTransaction transaction(*m_database);
    SqlStatement store(*m_database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    for (const std::string& key : m_changedKeys) {
        if (hasKey(key))
            store.run({key, m_values.at(key)});
        else
            m_database->run("DELETE FROM prefs WHERE key = ?", {key});
    }
    transaction.commit();
    m_checkpointer->logHas(m_database->logPages());
}

// Each change in whole pages with their headers in the log, and as much again for when the log is copied into the file.
std::uintmax_t Preferences::roomForChanges() const {
    constexpr std::uintmax_t page = 4096;
    constexpr std::uintmax_t frameHeader = 24;
    std::uintmax_t pages = 1;
    for (const std::string& key : m_changedKeys) {
        const auto found = m_values.find(key);
        const auto* text = found == m_values.end() ? nullptr : std::get_if<std::string>(&found->second);
        // One more for the tree above the row, and one for a row cut short by the page's end.
        pages += (key.size() + (text ? text->size() : sizeof(double))) / page + 2;
    }
    return 2 * pages * (page + frameHeader);
}

} // namespace Engine
