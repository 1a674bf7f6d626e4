#pragma once

#include "game/table/GameTable.h"

namespace Game {

// An asset that is loaded by id. Without a path id the file name is the whole path; without a pool id it is not
// pooled.
class ResourceRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::Resource;

    void parse(TableCells& cells) override;

    const std::string& filename() const { return m_filename; }
    int pathId() const { return m_pathId; }
    int poolId() const { return m_poolId; }

private:
    std::string m_filename;
    int m_pathId = 0;
    int m_poolId = 0;
};

class ResourceTable : public Table<ResourceRow> {};

// A folder of resources.
class PathRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::Path;

    void parse(TableCells& cells) override;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

class PathTable : public Table<PathRow> {};

// Settings that the pools of several resources share. A negative maximum is no limit.
class PoolRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::Pool;

    void parse(TableCells& cells) override;

    int initCount() const { return m_initCount; }
    int maxCount() const { return m_maxCount; }
    bool isUI() const { return m_isUI; }
    bool isAync() const { return m_isAsync; }
    int reallocateCount() const { return m_reallocateCount; }
    bool isPreload() const { return m_isPreload; }

private:
    int m_initCount = 0;
    int m_maxCount = 0;
    bool m_isUI = false;
    bool m_isAsync = false;
    int m_reallocateCount = 0;
    bool m_isPreload = false;
};

class PoolTable : public Table<PoolRow> {};

} // namespace Game
