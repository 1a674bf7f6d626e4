/*
 * Works through the stages in order, one battle at a time. Each try first gets into the stage,
 * then leaves it to a fresh BattleBot; a win or the last allowed try ends the stage. Its row is
 * printed before a loss throws, so the table also shows the stage that stopped the run.
 */
#include "playtest/Campaign.h"

#include "game/server/protocol/GameLocalProtocol.h"
#include "game/table/AllTables.h"
#include "playtest/BattleBot.h"
#include "playtest/LobbyBot.h"

namespace Playtest {

using namespace Game;

namespace {

void printRow(std::string_view stage, int tries, const BattleResult& result) {
    const Levels levels = currentLevels();
    // Cuts the fraction off, so 125.9 seconds show as 2:05.
    const int seconds = static_cast<int>(result.seconds);
    fmt::print("| {} | {}{} | {}:{:02} | {:.0f}% | {} | {} | {} | {} |\n", stage, tries, result.isWon ? "" : ", lost",
               seconds / 60, seconds % 60, result.castleHealth * 100, levels.account, levels.hero,
               fmt::join(levels.soldiers, " "), held(eCurrency::Gold));
    std::fflush(stdout);
}

void enterStage(Hands& hands, const CampaignOptions& options, int stageId, eStageDifficulty difficulty) {
    LobbyBot lobby(hands);
    // The first stage starts by itself, and has no way out but a win.
    if (stageId == 1) {
        // On the first try no fail window is up, so this succeeds at once; after a loss it taps
        // until the window is gone.
        hands.persist("retrying the first stage", 30, [&] {
            hands.tap("UIBattleFailWindow/Retry");
            return !isShown("UIBattleFailWindow");
        });
        return;
    }
    lobby.reachLobby();
    lobby.claimRewards();
    lobby.fillLineUps();
    if (!options.neverUpgrades)
        lobby.buyLevels();
    lobby.enterStage(stageId, difficulty);
}

void playStage(Hands& hands, const CampaignOptions& options, int stageId, eStageDifficulty difficulty) {
    BattleResult result;
    int tries = 0;
    // The count goes up after a win too, so a win on the second try prints 2. With maxTries at 0
    // nothing is played and the stage counts as lost.
    for (; !result.isWon && tries < options.maxTries; ++tries) {
        enterStage(hands, options, stageId, difficulty);
        result = BattleBot(hands, options.doesNothing).play();
    }
    const std::string name = difficulty == eStageDifficulty::Easy ? std::to_string(stageId)
                                                                  : fmt::format("{} {}", stageId, enumName(difficulty));
    printRow(name, tries, result);
    if (!result.isWon)
        fail("stage {} stopped the bot", name);
}

} // namespace

void playCampaign(Session& session, const CampaignOptions& options) {
    Hands hands(session);
    hands.persist("at the start", 60,
                  [] { return isShown("UINarrativeWindow") || isShown("Fight") || isShown("BottomMenu/Shop"); });
    const int stageCount = tableOf<StageTable>().rowCount();
    // A toStage beyond the table is cut to its last row: with 40 stages, 50 becomes 40.
    const int lastStage = options.toStage > 0 ? std::min(options.toStage, stageCount) : stageCount;
    fmt::print(
        "| stage | tries | time | castle | account | hero | soldiers | gold |\n|---|---|---|---|---|---|---|---|\n");
    // A save already past lastStage skips this loop, but the finale below is still played.
    for (int stageId = GameLocalProtocol::getStageStatus()->lastClearStageId() + 1; stageId <= lastStage; ++stageId)
        playStage(hands, options, stageId, eStageDifficulty::Easy);
    if (options.playsFinale)
        for (const eStageDifficulty difficulty : {eStageDifficulty::Normal, eStageDifficulty::Hard})
            playStage(hands, options, lastStage, difficulty);
    // A result is paid and saved as its window is left.
    LobbyBot(hands).reachLobby();
    session.finish();
}

} // namespace Playtest
