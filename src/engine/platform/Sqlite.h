#pragma once

#include "engine/core/NoCopy.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A thin layer over SQLite. Every failure is thrown as an SqlError that names the file.
namespace Engine {

// std::monostate is NULL.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

class SqlError : public std::runtime_error {
public:
    SqlError(const std::string& message, bool isBadContent, bool isDiskFull = false)
        : runtime_error(message), m_isBadContent(isBadContent), m_isDiskFull(isDiskFull) {}

    // The file is damaged or lacks the tables that were asked for, as opposed to being locked, full or out of reach.
    bool isBadContent() const { return m_isBadContent; }
    // The disk, or its owner's share of it, had no room for what was written.
    bool isDiskFull() const { return m_isDiskFull; }

private:
    bool m_isBadContent;
    bool m_isDiskFull;
};

// A connection in write-ahead mode. A file that it creates is for its owner alone, and so are that file's side files.
class SqlConnection {
public:
    explicit SqlConnection(const std::filesystem::path& file);
    // Only reads, and writes nothing beside the file, not even its locks: whatever the log holds is missed, so it is
    // for when the file cannot be opened otherwise. Throws when there is no such file.
    struct Immutable {};
    SqlConnection(const std::filesystem::path& file, Immutable);
    // Only reads; a log beside the file is read too.
    struct ReadOnly {};
    SqlConnection(const std::filesystem::path& file, ReadOnly);

    // Runs one statement with a parameter for each '?'.
    std::vector<SqlRow> run(std::string_view sql, const SqlRow& parameters = {});
    // Throws when any page of the file is damaged or missing.
    void checkIntegrity();

    // Commits through this connection stop copying the log into the file by themselves, which takes a sync of the
    // disk when the log has grown long: checkpoint(), from any connection, does it instead.
    void leaveCheckpoints();
    // After the last commit through this connection, once checkpoints are left.
    int logPages() const { return *m_logPages; }
    // Copies into the file what the log holds, as far as readers allow, without waiting for anyone.
    void checkpoint();

private:
    friend class SqlStatement;
    friend class SqlTransaction;

    SqlConnection(const std::filesystem::path& file, const std::string& name, int flags);
    // Throws the connection's last error unless `result` is a success.
    int check(int result) const;

    std::filesystem::path m_file;
    // Apart, so that SQLite can keep its address while the connection moves.
    std::unique_ptr<int> m_logPages = std::make_unique<int>(0);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

// A statement compiled once to be run many times. It must not outlive its connection.
class SqlStatement {
public:
    SqlStatement(SqlConnection& connection, std::string_view sql);

    std::vector<SqlRow> run(const SqlRow& parameters = {});

private:
    SqlConnection& m_connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_handle;
};

// Takes the write lock, and rolls back unless it is committed.
class SqlTransaction : NoCopy {
public:
    explicit SqlTransaction(SqlConnection& connection);
    ~SqlTransaction();

    void commit();

private:
    SqlConnection& m_connection;
    bool m_isCommitted = false;
};

} // namespace Engine
