/*
 * Holds the ranking's database address, its path strings, its reset day and interval, and a list
 * of test entries. Read access to the private values goes through getters, and describe() names
 * the values for Fields.
 */
#pragma once

#include "zelnor/settings/SettingsAsset.h"

namespace Game {
using namespace Zelnor;

// Numbered as DateTime::dayOfWeek does.
NAMED_ENUM(eDayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

// Where the weekly ranking lies in the realtime database.
class RankingSettings : public SettingsAsset<RankingSettings> {
public:
    struct Path {
        struct Week {
            static void describe(Fields<Week>& f);

            std::string root;
            std::string rank;
        };

        static void describe(Fields<Path>& f);

        std::string serverTime = "servertime";
        std::string serverResetTime = "resettime";
        std::string counter = "counter";
        // Unlike the three strings above, a Week has no defaults, so root and rank are empty until
        // they are set.
        Week lastWeek;
        Week thisWeek;
    };

    // A made-up entry, with the database's keys.
    struct TestRank {
        static void describe(Fields<TestRank>& f);

        std::string cc = "cc";
        int po = 0;
        int rv = 0;
        std::string un = "un";
        std::string uu = "uu";
    };

    static void describe(Fields<RankingSettings>& f);

    eDayOfWeek realResetDayOfWeek() const { return m_realResetDayOfWeek; }
    const std::string& databaseUrl() const { return m_databaseUrl; }
    // Gives the real path by reference, so it follows later changes to the settings.
    const Path& getPath() const { return m_realPath; }

    std::vector<TestRank> testRanks;
    // In minutes, so the default is 180 seconds.
    int resetIntervalMinute = 3;

private:
    eDayOfWeek m_realResetDayOfWeek = eDayOfWeek::Monday;
    std::string m_databaseUrl;
    Path m_testPath;
    Path m_realPath;
};

} // namespace Game
