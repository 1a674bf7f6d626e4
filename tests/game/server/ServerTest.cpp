/*
 * Starts, restarts and kills the local server for the tests, and gives them ways to replace
 * tables, move the clock and read the whole state. Tables are loaded before the server object is
 * made, and the front is initialised before its announcements are collected.
 */
#include "game/server/ServerTest.h"

#include "game/server/data/CampaignDatas.h"
#include "game/settings/AppSettings.h"
#include "game/table/battle/StageTables.h"

namespace Game {

void ServerTest::startServer() {
    Logx::setLevel(Logx::eLevel::Error);
    LanguageHelper::setLanguage(eLanguage::En);
    GameTableHelper::instance().initialize(AESSettings::instance()->table);
    make("<Object name='Server'><GameLocalDataHelper/></Object>");
    const Crypto& pair = AESSettings::instance()->localData;
    front().initialize(pair.iv, pair.key);

    m_subscriptions.push_back(
        front().errorShown.subscribe([this](const std::string& text) { errorBoxes.push_back(text); }));
    m_subscriptions.push_back(front().missionCleared.subscribe([this] { ++missionAnnouncements; }));
    m_subscriptions.push_back(front().packagesUnlocked.subscribe([this](const OrderedSet<int>& ids) {
        announcedPackageIds.insert(announcedPackageIds.end(), ids.begin(), ids.end());
    }));
}

void ServerTest::restartServer() {
    restart();
    startServer();
}

void ServerTest::killServer() {
    // The front must be gone before the restart, or quitting would save it; the step lets the
    // removal take effect.
    front().destroyComponent();
    step();
    restartServer();
}

void ServerTest::useTable(std::string_view name, const std::vector<std::string>& rows) {
    std::string text = fmt::format("id cells\n{}\n", fmt::join(rows, "\n"));
    // Cells are parted by tabs in the file, so "1 20" becomes two cells and no cell can hold a
    // blank.
    std::ranges::replace(text, ' ', '\t');
    writeAsset(fmt::format("Table/{}Table.tsv", name), text);
    // Makes the helper read its tables again, now with the new file.
    GameTableHelper::instance().initialize({});
}

void ServerTest::goTo(DateTime moment) {
    service<Clock>().advanceVirtualWallClock(moment.ticks() - DateTime::now().ticks());
}

void ServerTest::markCleared(int stageId, eStageDifficulty difficulty) {
    Server::getStageStatus()->clear(stageId);
    Server::getStageProgress(stageId)->setLastClearDifficulty(difficulty);
    block<LocalChapterData>().addSuccessChapterId(rowOf<StageRow>(stageId)->chapterId());
}

std::string ServerTest::wholeState() {
    // Saving clears the used marks, which a mere read sets.
    front().saveUsedDatas();
    return front().getCloudData("", "");
}

} // namespace Game
