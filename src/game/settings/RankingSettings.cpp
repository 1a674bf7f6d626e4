/*
 * Names the ranking's settings for Fields, from the reset values and the database address down to
 * the parts of each path.
 */
#include "game/settings/RankingSettings.h"

namespace Game {

void RankingSettings::Path::Week::describe(Fields<Week>& f) {
    f("root", &Week::root)("rank", &Week::rank);
}

void RankingSettings::Path::describe(Fields<Path>& f) {
    // These three names hold plain strings, while lastWeek and thisWeek each hold a Week with its
    // own root and rank.
    f("serverTime", &Path::serverTime)("serverResetTime", &Path::serverResetTime)("counter", &Path::counter);
    f("lastWeek", &Path::lastWeek)("thisWeek", &Path::thisWeek);
}

void RankingSettings::TestRank::describe(Fields<TestRank>& f) {
    f("cc", &TestRank::cc)("po", &TestRank::po)("rv", &TestRank::rv)("un", &TestRank::un)("uu", &TestRank::uu);
}

void RankingSettings::describe(Fields<RankingSettings>& f) {
    // testRanks is a list, with its entries named by TestRank::describe().
    f("testRanks", &RankingSettings::testRanks)("resetIntervalMinute", &RankingSettings::resetIntervalMinute);
    f("m_realResetDayOfWeek", &RankingSettings::m_realResetDayOfWeek);
    f("m_databaseUrl", &RankingSettings::m_databaseUrl)("m_testPath", &RankingSettings::m_testPath);
    f("m_realPath", &RankingSettings::m_realPath);
}

} // namespace Game
