#pragma once

#include "zelnor/store/LocalMember.h"

namespace Game {
using namespace Zelnor;

// An owned hero and what it wears. An equipment id of 0 is an empty slot; an index of -1 is none.
class LocalHero : public LocalMember {
public:
    static void describe(Fields<LocalHero>& f);

    int level() const { return m_level; }
    void upgrade() { ++m_level; }
    // Keeps the level within the hero's upgrade table.
    void checkValid();

    int equipmentCount() const { return static_cast<int>(m_equipmentIds.size()); }
    int getMaxEquipSlotCount() const;
    int findEquipmentIndex(int equipmentId) const;
    int findEmptyEquipmentIndex() const { return findEquipmentIndex(0); }
    int getEquipmentId(int index) const { return m_equipmentIds.at(index); }
    std::vector<int> getEquipmentIds() const { return m_equipmentIds; }
    OrderedSet<int> getHashEquipmentIds() const;

    // Both answer the slot's index. Equipping never displaces another piece.
    int equipEquipment(int equipmentId);
    int exchangeEquipment(int currentEquipmentId, int exchangeEquipmentId);

private:
    int m_level = 1;
    std::vector<int> m_equipmentIds;
};

class LocalHeros : public LocalMembers<LocalHero> {
public:
    void initialize(int defaultId) { addHero(defaultId); }
    // False when it is owned already.
    bool addHero(int heroId);
};

} // namespace Game
