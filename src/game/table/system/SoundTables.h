#pragma once

#include "game/table/GameTable.h"

namespace Game {

// How a sound plays, and its clip or group of clips.
class SoundRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::Sound;

    void parse(TableCells& cells) override;

    eSound type() const { return m_type; }
    bool isLoop() const { return m_isLoop; }
    bool isForce() const { return m_isForce; }
    float volume() const { return m_volume; }
    int groupId() const { return m_groupId; }

    // Every call of a grouped sound draws anew.
    int getResourceId() const;

private:
    eSound m_type{};
    bool m_isLoop = false;
    bool m_isForce = false;
    float m_volume = 0;
    int m_groupId = 0;
    int m_resourceId = 0;
};

class SoundTable : public Table<SoundRow> {};

// One clip of a group.
class SoundGroupRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::SoundGroup;

    void parse(TableCells& cells) override;

    int groupId() const { return m_groupId; }
    int resourceId() const { return m_resourceId; }

private:
    int m_groupId = 0;
    int m_resourceId = 0;
};

class SoundGroupTable : public Table<SoundGroupRow> {
public:
    // A random clip of the group; 0 when it has none.
    int getResourceId(int groupId) const;

private:
    void loadDone() override { setGroup(); }
    void setGroup();

    OrderedMap<int, std::vector<int>> m_groups;
};

} // namespace Game
