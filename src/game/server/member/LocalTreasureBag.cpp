/*
 * Keeps the row of treasure bags and their locks. Both a new row and a short loaded one are filled
 * by addMissingBags(), which appends at the end and leaves the existing bags as they are.
 */
#include "game/server/member/LocalTreasureBag.h"

#include "game/common/Define.h"
#include "game/server/member/SavedValues.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AFKTables.h"

namespace Game {

void LocalTreasureBag::describe(Fields<LocalTreasureBag>& f) {
    f("m_isLock", &LocalTreasureBag::m_isLock);
}

void LocalTreasureBags::describe(Fields<LocalTreasureBags>& f) {
    f("m_treasureBags", &LocalTreasureBags::m_treasureBags);
}

void LocalTreasureBags::initialize() {
    addMissingBags();
}

void LocalTreasureBags::checkValid() {
    if (std::ssize(m_treasureBags) >= Define::MAX_AFK_TREASURE_BAG)
        return;
    // Told before the filling, while the size is still the old count.
    SavedValues::tellMended("count of treasure bags", std::ssize(m_treasureBags), Define::MAX_AFK_TREASURE_BAG);
    addMissingBags();
}

void LocalTreasureBags::addMissingBags() {
    const int openCount = tableOf<AFKSettingTable>().getIntValue(AFKSettingRow::eType::DefaultOpenTreasureBagCount);
    // The lock follows from the position in the row, not from how many are added. With one bag
    // present, an open count of 2 and a row of 4, index 1 is added open and 2 and 3 locked.
    for (int index = static_cast<int>(m_treasureBags.size()); index < Define::MAX_AFK_TREASURE_BAG; ++index)
        m_treasureBags.emplace_back().initialize(index >= openCount);
}

bool LocalTreasureBags::isAllOpen() const {
    return std::ranges::none_of(m_treasureBags, &LocalTreasureBag::isLock);
}

// Takes the locked bag with the lowest index.
int LocalTreasureBags::unlock() {
    const auto locked = std::ranges::find_if(m_treasureBags, &LocalTreasureBag::isLock);
    if (locked == m_treasureBags.end())
        return -1;
    locked->setLock(false);
    return static_cast<int>(locked - m_treasureBags.begin());
}

void LocalTreasureBags::unlockAll() {
    for (LocalTreasureBag& bag : m_treasureBags)
        bag.setLock(false);
}

} // namespace Game
