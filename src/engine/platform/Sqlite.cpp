#include "engine/platform/Sqlite.h"

#include "engine/core/Owned.h"
#include "engine/platform/SaveNotices.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {
namespace {

constexpr int lockWaitMilliseconds = 2000;

// SQLite would create it readable by all. The side files take their mode from this one.
const std::filesystem::path& createdPrivately(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0)
        close(descriptor);
    else if (errno != EEXIST)
        throw SqlError(fmt::format("{}: {}", file.string(), std::strerror(errno)), false, isDiskFull(errno));
    return file;
}

int bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

SqlValue columnValue(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, index));
    }
}

// A URI names the file, so that its parameters can be given.
std::string uriOf(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char letter : std::filesystem::absolute(file).string()) {
        if (letter == '%' || letter == '?' || letter == '#')
            uri += fmt::format("%{:02x}", static_cast<unsigned char>(letter));
        else
            uri += letter;
    }
    return uri;
}

} // namespace

SqlConnection::SqlConnection(const std::filesystem::path& file, const std::string& name, int flags)
    : m_file(file), m_handle(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    m_handle.reset(handle);
    check(result);
    sqlite3_busy_timeout(handle, lockWaitMilliseconds);
}

SqlConnection::SqlConnection(const std::filesystem::path& file, Immutable)
    : SqlConnection(file, uriOf(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) {}

SqlConnection::SqlConnection(const std::filesystem::path& file, ReadOnly)
    : SqlConnection(file, std::filesystem::absolute(file).string(), SQLITE_OPEN_READONLY) {}

SqlConnection::SqlConnection(const std::filesystem::path& file)
    : SqlConnection(createdPrivately(file), std::filesystem::absolute(file).string(), SQLITE_OPEN_READWRITE) {
    if (sqlite3_db_readonly(m_handle.get(), "main"))
        throw SqlError(fmt::format("{}: the file is read-only", file.string()), false);
    run("PRAGMA journal_mode = WAL");
    // No frame waits for the disk. A power cut can then undo the last commits, but never part of one.
    run("PRAGMA synchronous = NORMAL");
}

std::vector<SqlRow> SqlConnection::run(std::string_view sql, const SqlRow& parameters) {
    return SqlStatement(*this, sql).run(parameters);
}

void SqlConnection::checkIntegrity() {
    // SQLite reads the lost end of a page as zeros, and its own check does not notice them inside a long value.
    const auto pageSize = std::get<std::int64_t>(run("PRAGMA page_size").at(0).at(0));
    const bool isConsistent = run("PRAGMA integrity_check(1)").at(0).at(0) == SqlValue("ok");
    std::error_code noLog;
    const bool hasLog = std::filesystem::file_size(m_file.string() + "-wal", noLog) > 0 && !noLog;
    if (!isConsistent || (!hasLog && std::filesystem::file_size(m_file) % pageSize != 0)) {
        sqlite3_db_config(m_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        throw SqlError(fmt::format("{}: the file fails its integrity check", m_file.string()), true);
    }
}

void SqlConnection::leaveCheckpoints() {
    // A hook of its own replaces the one that checkpoints.
    const auto hearCommit = [](void* logPages, sqlite3*, const char*, int pages) {
        *static_cast<int*>(logPages) = pages;
        return SQLITE_OK;
    };
    sqlite3_wal_hook(m_handle.get(), hearCommit, m_logPages.get());
}

void SqlConnection::checkpoint() {
    check(sqlite3_wal_checkpoint_v2(m_handle.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr));
}

int SqlConnection::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    const bool isDamaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
    // A full disk often comes as an I/O error, as when the index beside the log cannot grow.
    const bool isFull =
        result == SQLITE_FULL || ((result & 0xff) == SQLITE_IOERR && isDiskFull(sqlite3_system_errno(m_handle.get())));
    const SqlError error(fmt::format("{}: {}", m_file.string(), sqlite3_errmsg(m_handle.get())),
                         isDamaged || result == SQLITE_ERROR, isFull);
    // Closing would otherwise write the log into the damaged file and delete it.
    if (isDamaged)
        sqlite3_db_config(m_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    throw error;
}

SqlStatement::SqlStatement(SqlConnection& connection, std::string_view sql)
    : m_connection(connection), m_handle(nullptr, sqlite3_finalize) {
    sqlite3_stmt* handle = nullptr;
    connection.check(
        sqlite3_prepare_v2(connection.m_handle.get(), sql.data(), static_cast<int>(sql.size()), &handle, nullptr));
    m_handle.reset(handle);
}

std::vector<SqlRow> SqlStatement::run(const SqlRow& parameters) {
    const Owned<sqlite3_stmt, sqlite3_reset> statement(m_handle.get());
    sqlite3_clear_bindings(statement.get());
    for (int index = 0; index < std::ssize(parameters); ++index)
        m_connection.check(bindValue(statement.get(), index + 1, parameters[index]));
    std::vector<SqlRow> rows;
    while (m_connection.check(sqlite3_step(statement.get())) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int index = 0; index < sqlite3_column_count(statement.get()); ++index)
            row.push_back(columnValue(statement.get(), index));
    }
    return rows;
}

SqlTransaction::SqlTransaction(SqlConnection& connection) : m_connection(connection) {
    connection.run("BEGIN IMMEDIATE");
}

SqlTransaction::~SqlTransaction() {
    // This fails, harmlessly, after those errors on which SQLite has rolled back by itself.
    if (!m_isCommitted)
        sqlite3_exec(m_connection.m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqlTransaction::commit() {
    m_connection.run("COMMIT");
    m_isCommitted = true;
}

} // namespace Engine
