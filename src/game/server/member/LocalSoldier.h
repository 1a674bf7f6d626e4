#pragma once

#include "zelnor/store/LocalMember.h"

namespace Game {
using namespace Zelnor;

class LocalStats;

// The level of one kind of soldier.
class LocalSoldier : public LocalMember {
public:
    static void describe(Fields<LocalSoldier>& f);

    int level() const { return m_level; }
    int getMaxLevel() const;
    void upgrade() { m_level = std::min(m_level + 1, getMaxLevel()); }
    // Keeps the level within the soldier's upgrade table.
    void checkValid();

private:
    int m_level = 1;
};

// A soldier's level apart from the saved one.
class LocalSoldierLevel {
public:
    void initialize(int id);
    LocalSoldierLevel clone() const { return *this; }

    int id() const { return m_id; }
    int level() const { return m_level; }
    void upgrade() { ++m_level; }
    LocalStats getStats() const;

private:
    int m_id = 0;
    int m_level = 0;
};

class LocalSoldierLevels {
public:
    const std::vector<LocalSoldierLevel>& e_soldiers() const { return m_soldiers; }
    void clear() { m_soldiers.clear(); }
    // Each at level 1.
    void set(const std::vector<int>& soldierIds);
    void set(const LocalSoldierLevels& other) { *this = other; }
    LocalSoldierLevel* find(int soldierId);

private:
    std::vector<LocalSoldierLevel> m_soldiers;
};

} // namespace Game
