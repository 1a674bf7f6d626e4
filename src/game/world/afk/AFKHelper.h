#pragma once

#include "engine/core/Math.h"
#include "zelnor/common/PlainSingleton.h"

namespace Game {

using namespace Zelnor;

// Counts the idle mode's rounds and pays for its kills.
class AFKHelper : public PlainSingleton<AFKHelper> {
public:
    // The chance of a bag grows with every kill. At most one drops between two bosses.
    struct TreasureBag {
        void initialize() { *this = {}; }

        // In percent.
        float probability = 1;
        bool isEnableEnter = true;
    };

    void initialize() { m_treasureBag.initialize(); }
    void deadMonster(int monsterId, Vec3 worldPosition);

    int round() const { return m_round; }
    void setRound(int round) { m_round = round; }
    const TreasureBag& treasureBag() const { return m_treasureBag; }

private:
    void incTreasureBagProbability();
    void dropTreasureBag(Vec3 position);
    void dropGold(bool isBoss, Vec3 position) const;
    static void restoreHeroHealth();

    int m_round = 0;
    TreasureBag m_treasureBag;
};

} // namespace Game
