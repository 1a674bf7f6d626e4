#pragma once

#include "engine/reflect/Fields.h"

namespace Game {
using namespace Engine;

class LocalTreasureBag {
public:
    static void describe(Fields<LocalTreasureBag>& f);

    void initialize(bool isLock) { m_isLock = isLock; }

    bool isLock() const { return m_isLock; }
    void setLock(bool isLock) { m_isLock = isLock; }

private:
    bool m_isLock = true;
};

// The idle mode's row of bags, which are unlocked with gold.
class LocalTreasureBags {
public:
    static void describe(Fields<LocalTreasureBags>& f);

    void initialize();
    // Fills a short row as initialize() does.
    void checkValid();

    const LocalTreasureBag& getTreasureBag(int index) const { return m_treasureBags.at(index); }
    bool isAllOpen() const;
    // The index of the bag that this unlocked, or -1.
    int unlock();
    void unlockAll();

private:
    void addMissingBags();

    std::vector<LocalTreasureBag> m_treasureBags;
};

} // namespace Game
