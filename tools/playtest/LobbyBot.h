#pragma once

#include "game/common/EntityEnums.h"
#include "game/common/StageEnums.h"
#include "playtest/Hands.h"

namespace Playtest {

struct Levels {
    int account = 0;
    int hero = 0;
    // Of the line-up.
    std::vector<int> soldiers;
};
Levels currentLevels();

// What the bot does between battles. It spends no gems and wears no equipment.
class LobbyBot {
public:
    explicit LobbyBot(Hands& hands) : m_hands(hands) {}

    // From a battle's result, or from the start of the game.
    void reachLobby();
    void claimRewards();
    // With the first four of each kind.
    void fillLineUps();
    // Always the cheapest, until the gold runs out.
    void buyLevels();
    void enterStage(int stageId, Game::eStageDifficulty difficulty);

private:
    void claimAll(std::string_view list);
    void fillLineUp(Game::eEntity type, std::string_view section, int unlockedCount);

    Hands& m_hands;
};

} // namespace Playtest
