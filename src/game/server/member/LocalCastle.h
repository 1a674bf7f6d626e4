#pragma once

#include "engine/reflect/Fields.h"

namespace Game {
using namespace Engine;

class LocalStats;

// The player's castle in this battle.
class LocalCastle {
public:
    static void describe(Fields<LocalCastle>& f);

    void set(const LocalCastle& castle) { *this = castle; }

    int health() const { return m_health; }
    void setHealth(int health) { m_health = health; }
    int level() const { return m_level; }
    int getMaxLevel() const;
    void upgrade() { m_level = std::min(m_level + 1, getMaxLevel()); }

    // Its health is scaled by the account's level.
    void getCastleStats(const std::function<void(const LocalStats&)>& callback) const;
    LocalStats getMinerStats() const;

private:
    int m_health = 0;
    int m_level = 1;
};

} // namespace Game
