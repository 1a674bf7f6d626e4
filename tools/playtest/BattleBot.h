#pragma once

#include "playtest/Hands.h"

namespace Playtest {

struct BattleResult {
    bool isWon = false;
    // On the battle's clock, which stands while a window is open.
    double seconds = 0;
    // At its lowest, from 0 to 1.
    float castleHealth = 1;
};

// Plays one battle without tactics: it sends its soldiers out in turn and always saves for the cheapest purchase.
class BattleBot {
public:
    BattleBot(Hands& hands, bool doesNothing) : m_hands(hands), m_doesNothing(doesNothing) {}

    // From the stage's loading until its result is on screen.
    BattleResult play();

private:
    struct Purchase {
        std::int64_t price = 0;
        std::function<void()> make;
    };

    void takeTurn();
    void watchBattle();
    void sendSoldier();
    void spendMinerals();
    void offerNewTower(std::vector<Purchase>& offers);
    void offerUpgrades(std::vector<Purchase>& offers);
    void useBuilding(Vec3 place, std::string_view button);

    Hands& m_hands;
    bool m_doesNothing;
    BattleResult m_result;
    std::optional<double> m_startTime;
    int m_soldiersSent = 0;
    int m_cardsBought = 0;
    bool m_isAutoRepairOn = false;
};

} // namespace Playtest
