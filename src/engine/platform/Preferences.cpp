#include "engine/platform/Preferences.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/KeptCopies.h"
#include "engine/platform/SaveNotices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using KeptCopies::fileSuffixes;

void restrictToOwner(const fs::path& file) {
    // Some file systems have no modes, and that is no reason not to play.
    std::error_code ignored;
    for (const char* suffix : fileSuffixes)
        fs::permissions(file.string() + suffix, fs::perms::group_all | fs::perms::others_all | fs::perms::owner_exec,
                        fs::perm_options::remove, ignored);
}

[[noreturn]] void tellWhy(const SqlError& error, const fs::path& folder) {
    if (error.isDiskFull())
        throw NoticeError(diskFullNotice(folder));
    throw NoticeError(cannotSaveNotice(folder, fmt::format("the saved game cannot be opened ({})", error.what())));
}

// Before a damaged file is moved, so that no kill can lose it.
void recordCopy(const fs::path& file, const fs::path& kept) {
    try {
        writeFile(KeptCopies::recordOf(file), kept.string(), FileReaders::Owner);
    } catch (const std::system_error& error) {
        if (isDiskFull(error.code().value()))
            throw NoticeError(diskFullNotice(file.parent_path()));
        throw NoticeError(cannotSaveNotice(file.parent_path(), error.what()));
    }
}

// One for each file, whoever holds it in this process: a copy of the game may open its own save more than once.
std::shared_ptr<HeldLock> lockOf(int descriptor) {
    static std::map<std::pair<dev_t, ino_t>, std::weak_ptr<HeldLock>> locks;
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return std::make_shared<HeldLock>(descriptor);
    std::weak_ptr<HeldLock>& shared = locks[{status.st_dev, status.st_ino}];
    if (std::shared_ptr<HeldLock> held = shared.lock()) {
        close(descriptor);
        return held;
    }
    auto lock = std::make_shared<HeldLock>(descriptor);
    if (lock->failure() == 0)
        shared = lock;
    return lock;
}

void removeWithSideFiles(const fs::path& file) {
    for (const char* suffix : fileSuffixes)
        fs::remove(file.string() + suffix);
}

} // namespace

Preferences::~Preferences() {
    m_checkpointer.reset();
    m_database.reset();
}

std::optional<Notice> Preferences::open(const fs::path& folder) {
    *this = {};
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw NoticeError(cannotSaveNotice(folder, std::strerror(errno)));
    const fs::path file = folder / "prefs.db";
    if (fs::is_directory(file))
        throw NoticeError(saveIsFolderNotice(file));
    holdFile(file);
    restrictToOwner(file);
    try {
        // SQLite would take a file cut to nothing for a new one, and delete its log.
        if (!fs::is_regular_file(file) || fs::file_size(file) > 0) {
            load(file);
            m_folder = folder;
            return KeptCopies::owedNotice(file, std::nullopt);
        }
    } catch (const SqlError& error) {
        if (!error.isBadContent() || error.isDiskFull())
            tellWhy(error, folder);
    }
    const std::optional<fs::path> kept = startAnew(file);
    m_folder = folder;
    return KeptCopies::owedNotice(file, kept);
}

std::optional<fs::path> Preferences::startAnew(const fs::path& file) {
    std::optional<fs::path> kept;
    if (KeptCopies::holdsNothing(file)) {
        Log::warning(fmt::format("{} was empty, and a new game starts.", file.string()));
        removeWithSideFiles(file);
    } else {
        kept = KeptCopies::unusedName(file);
        // One that is owed already tells of the player's own save, and what is damaged now may be only the new file
        // that a kill cut short.
        if (!fs::exists(KeptCopies::recordOf(file)))
            recordCopy(file, *kept);
        KeptCopies::moveAside(file, *kept);
    }
    // It held what is now the copy.
    m_fileLock.reset();
    try {
        load(file);
    } catch (const SqlError& error) {
        tellWhy(error, file.parent_path());
    }
    return kept;
}

void Preferences::forgetNotice() {
    std::error_code ignored;
    // A folder of that name is none of the game's.
    if (!m_folder.empty() && !fs::is_directory(KeptCopies::recordOf(m_folder / "prefs.db"), ignored))
        fs::remove(KeptCopies::recordOf(m_folder / "prefs.db"), ignored);
}

void Preferences::holdFile(const fs::path& file) {
    // Without blocking, as a fifo would.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;
    std::shared_ptr<HeldLock> lock = lockOf(descriptor);
    if (lock->failure() == EWOULDBLOCK)
        throw NoticeError(alreadyRunningNotice(file.parent_path()));
    // Where the file system cannot lock a file, the folder's lock is left to keep other copies out.
    if (lock->failure() == 0)
        m_fileLock = std::move(lock);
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
    if (!m_fileLock)
        holdFile(file);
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
