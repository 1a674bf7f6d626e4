/*
 * Feeds damaged tables, maps, UI templates and rankings to their readers and checks that they
 * survive. Each test passes a sound text and a reading function to feed, which damages the text
 * anew for each try and counts it as accepted or refused. The fixture checks both counts when it
 * is destroyed.
 */
#include "game/common/Damage.h"
#include "game/helper/GameResourceHelper.h"
#include "game/map/MapData.h"
#include "game/server/ServerTest.h"
#include "game/server/ranking/FirebaseRankData.h"

namespace Game {
namespace {

// A reader may refuse a damaged text by throwing or by logging an error, but has to come back.
class DamagedFilesTest : public ServerTest {
protected:
    // Runs after the test body, so it judges the totals of one test. Both counts must be above 0,
    // or the test has exercised one outcome only.
    ~DamagedFilesTest() override {
        EXPECT_GT(m_accepted, 0) << "nothing got past the parser";
        EXPECT_GT(m_refused, 0) << "no damage was noticed";
    }

    void feed(const std::string& text, int times, const std::function<void(const std::string&)>& read) {
        for (int time = 0; time < times; ++time) {
            logExceptions([&] { read(damaged(text, m_random)); });
            // Exceptions have been logged by now, so a single look at the failures covers both
            // ways of refusing. Taking them also keeps them from counting against the next try.
            ++(takeFailures().empty() ? m_accepted : m_refused);
        }
    }

private:
    // The fixed seed repeats the same faults on each run, so a failure can be reproduced.
    Random m_random{13};
    int m_accepted = 0;
    int m_refused = 0;
};

TEST_F(DamagedFilesTest, Tables) {
    for (const std::string& path : service<Resources>().list("Table", ".tsv")) {
        const std::string file = path + ".tsv";
        const std::string text = service<Resources>().readText(file).value();
        feed(text, 3, [&](const std::string& table) {
            writeAsset(file, table);
            GameTableHelper::instance().initialize({});
        });
        // Puts the sound text back, or the next table would be tested alongside this damage.
        writeAsset(file, text);
    }
}

TEST_F(DamagedFilesTest, Maps) {
    feed(GameResourceHelper::loadMapData(1), 400, [](const std::string& json) {
        auto map = fromJson<MapData>(json);
        map.setGameStatus();
        // Tries all pairs of way points, a point with itself included, because a damaged link may
        // matter on one route only.
        for (const auto& from : map.m_mapPointData.wayPointDatas)
            for (const auto& to : map.m_mapPointData.wayPointDatas)
                map.search(from->id, to->id, {}, {}, 0);
    });
}

TEST_F(DamagedFilesTest, Templates) {
    for (const std::string& path : service<Resources>().list("UI", ".xml"))
        feed(service<Resources>().readText(path + ".xml").value(), 5,
             [](const std::string& xml) { Template(XmlNode::parse("Damaged.xml", xml)); });
}

TEST_F(DamagedFilesTest, Rankings) {
    const std::string week =
        R"([{"uu":"a","un":"Ann","cc":"US","po":30,"rv":0},{"uu":"b","un":"Bo","cc":"SE","po":41,"rv":1}])";
    // Goes through the whole chain, since a fault that parses may surface only in sorting,
    // rewarding, removing or writing. In the sound text the first entry, with 30 points, is the
    // minimum.
    feed(week, 2000, [](const std::string& json) {
        FirebaseRankDatas ranks = FirebaseRankDatas(DatabaseValue::fromJson(json)).sort();
        ranks.receiveReward("a");
        ranks.remove(ranks.findMinimumPoint().index);
        ranks.makeServerDatas().toJson();
    });
}

} // namespace
} // namespace Game
