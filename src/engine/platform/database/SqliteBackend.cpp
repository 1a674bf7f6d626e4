/*
 * Stores each document as a row of one table. Reading and updating both go through connection(),
 * which opens the file and creates the table on first use and then keeps the connection.
 */
#include "engine/platform/database/SqliteBackend.h"

#include <thread>

namespace Engine {
namespace {
constexpr int openAttempts = 4;
constexpr std::chrono::milliseconds openRetryDelay{25};
} // namespace

DatabaseBackend::Document SqliteBackend::read(const std::string& key) {
    const auto rows = connection().run("SELECT value FROM documents WHERE key = ?", {key});
    return rows.empty() ? Document() : std::get<std::string>(rows[0][0]);
}

// The read uses the same connection, so it belongs to the transaction that the write ends. An
// empty result of the change removes the row.
void SqliteBackend::update(const std::string& key, const Change& change, std::int64_t localTime) {
    SqlTransaction transaction(connection());
    if (const Document changed = change(read(key), localTime))
        connection().run("REPLACE INTO documents VALUES (?, ?)", {key, *changed});
    else
        connection().run("DELETE FROM documents WHERE key = ?", {key});
    transaction.commit();
}

// Retries after 25, 50 and 75 ms; a fourth failure is thrown, and bad content at once.
SqlConnection& SqliteBackend::connection() {
    for (int attempt = 1; !m_connection; ++attempt) {
        try {
            m_connection.emplace(m_file).run(
                "CREATE TABLE IF NOT EXISTS documents(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        } catch (const SqlError& error) {
            // The file may have opened before the table failed; without this the loop would end
            // with a connection that has no table.
            m_connection.reset();
            if (error.isBadContent() || attempt == openAttempts)
                throw;
            // While another client sets up a new file, SQLite refuses at once and does not wait for the lock.
            std::this_thread::sleep_for(attempt * openRetryDelay);
        }
    }
    return *m_connection;
}

} // namespace Engine
