/*
 * Feeds one-row upgrade tables through the castle and tower lookups and checks that account
 * factors multiply health without altering the loaded rows. The tables must be written before
 * initialize() reads them.
 */
#include "game/server/GameLocalDataHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using BuildingStatsTest = Testing::EngineTest;

TEST_F(BuildingStatsTest, TheAccountLevelScalesHealthOnACopy) {
    writeAsset("Table/AccountUpgradeTable.tsv", "id\tcells\n1\t1\t1.5\t2\t0\t10\n");
    writeAsset("Table/CastleUpgradeTable.tsv", "id\tcells\n1\t1\t0\t3\t1000\t0\t0\n");
    writeAsset("Table/TowerUpgradeTable.tsv", "id\tcells\n1\t1\t1\t9\t1\t200\t0\t1\t0\n");
    GameTableHelper::instance().initialize({});
    Object::create("Server")->add<GameLocalDataHelper>()->initialize("", "");

    std::vector<std::pair<int, float>> answers;
    // A lookup without a matching row still calls back, with null, which is recorded as -1 and 0.
    const auto keep = [&](const LocalStats* stats) {
        answers.emplace_back(stats ? stats->getIntValue(eStat::Health) : -1,
                             stats ? stats->getFloatValue(eStat::MineSpeed) : 0);
    };
    // Castle health is 1000 x 1.5 = 1500. The repeated call would give 2250 if the first had
    // scaled the stored row in place. The tower uses the other factor, 200 x 2 = 400, and has no
    // level 2.
    tableOf<CastleUpgradeTable>().findStats(0, 1, keep);
    tableOf<CastleUpgradeTable>().findStats(0, 1, keep);
    tableOf<TowerUpgradeTable>().findStats(1, 1, keep);
    tableOf<TowerUpgradeTable>().findStats(1, 2, keep);
    EXPECT_EQ(answers, (std::vector<std::pair<int, float>>{{1500, 3}, {1500, 3}, {400, 0}, {-1, 0}}));
}

} // namespace
} // namespace Game
