#pragma once

#include "engine/core/Notice.h"
#include "engine/platform/Checkpointer.h"
#include "engine/platform/HeldLock.h"

#include <map>
#include <optional>
#include <set>

namespace Engine {

// The key-value store that holds the save and the settings: service<Preferences>(). It is in memory only until open()
// is called. What is set can be read at once, and reaches the disk with the next flush().
class Preferences {
public:
    // How the message of a failed flush() begins.
    static constexpr std::string_view saveFailure = "The game could not be saved";

    Preferences() = default;
    Preferences(Preferences&&) = default;
    Preferences& operator=(Preferences&&) = default;
    ~Preferences();

    // Replaces the content with that of prefs.db in the folder. A damaged file is moved aside and the result is what to
    // tell the player: a file beside keeps it, and every open() answers it again until forgetNotice(), so that a game
    // that ends before the player has read it tells it at the next start. Any other trouble, such as a read-only folder
    // or a full disk, throws a NoticeError.
    [[nodiscard]] std::optional<Notice> open(const std::filesystem::path& folder);
    // Once the player has read what open() answered.
    void forgetNotice();

    // The value that prefs.db in the folder holds for the key, read without opening the store or locking the file:
    // beside a copy of the game that has the folder, on a full disk or in a read-only folder as well. None when it
    // cannot be read.
    static std::optional<SqlValue> readStored(const std::filesystem::path& folder, const std::string& key);

    bool hasKey(const std::string& key) const { return m_values.contains(key); }
    // The fallback also stands in for a value of another type.
    std::string getString(const std::string& key, std::string fallback = {}) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;

    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }
    void setInt(const std::string& key, int value) { set(key, std::int64_t{value}); }
    void setFloat(const std::string& key, float value) { set(key, double{value}); }
    void remove(const std::string& key);
    // Sets `to` to what `from` holds, whatever its type.
    void copy(const std::string& from, const std::string& to);

    // Commits all changes since the last flush as one transaction. When that fails it throws: the file is as it was,
    // and the changes wait for the next flush.
    void flush();

    // What the player can be told of a flush() that failed.
    struct Failure {
        bool isDiskFull = false;
        // The free space that the changes may take, in bytes.
        std::uintmax_t roomNeeded = 0;
    };
    // Of the last flush(), when it failed.
    const std::optional<Failure>& lastFailure() const { return m_lastFailure; }

private:
    template <class T>
    T get(const std::string& key, T fallback) const;
    void set(const std::string& key, SqlValue value);
    void load(const std::filesystem::path& file);
    void writeChanges();
    // Moves a damaged file aside, unless it holds nothing, and opens a new one in its place: the copy, if one is kept.
    std::optional<std::filesystem::path> startAnew(const std::filesystem::path& file);
    // Keeps other copies of the game off the file however they reach it, through a link from another folder too.
    // Nothing while there is no file.
    void holdFile(const std::filesystem::path& file);
    std::uintmax_t roomForChanges() const;

    std::filesystem::path m_folder;
    std::map<std::string, SqlValue> m_values;
    std::set<std::string> m_changedKeys;
    std::optional<SqlConnection> m_database;
    // After the database, so that it stops first.
    std::unique_ptr<Checkpointer> m_checkpointer;
    std::optional<Failure> m_lastFailure;
    // Last: closing any descriptor of the file drops the locks that SQLite has on it, so the store goes first.
    std::shared_ptr<HeldLock> m_fileLock;
};

} // namespace Engine
