#pragma once

#include "engine/platform/Sqlite.h"
#include "engine/platform/database/DatabaseBackend.h"

namespace Engine {

// Documents in a SQLite file, which several processes may share.
class SqliteBackend : public DatabaseBackend {
public:
    explicit SqliteBackend(std::filesystem::path file) : m_file(std::move(file)) {}

    Document read(const std::string& key) override;
    void update(const std::string& key, const Change& change, std::int64_t localTime) override;

private:
    SqlConnection& connection();

    std::filesystem::path m_file;
    std::optional<SqlConnection> m_connection;
};

} // namespace Engine
