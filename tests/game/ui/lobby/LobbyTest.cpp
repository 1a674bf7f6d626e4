/*
 * Carries the fixture the lobby tests share: it writes replacement tables, prepares a save, runs
 * scripts and restarts the game. Tables go into the options first, then start builds a session
 * from them, and only after that can play, shoot and restart be used, as they work on that
 * session.
 */
#include "game/ui/lobby/LobbyTest.h"

#include "game/server/packet/BattlePackets.h"
#include "game/ui/UITest.h"
#include "playtest/Progress.h"
#include "playtest/Script.h"

#include <sstream>

namespace Game {

void LobbyTest::TearDown() {
    if (session)
        session->finish();
    session.reset();
}

void LobbyTest::useAsset(std::string_view path, const std::string& text) {
    m_assetPack.write(fmt::format("assets/{}", path), text);
    // Several tables share one pack, which is added only the first time. The list of packs must
    // not be empty here.
    if (options.assetPacks.back() != m_assetPack.path())
        options.assetPacks.push_back(m_assetPack.path());
}

// Each space becomes a tab, so "1 2" is a row of two cells and no cell can hold a space itself.
void LobbyTest::useTable(std::string_view name, std::string text) {
    std::ranges::replace(text, ' ', '\t');
    useAsset(fmt::format("Table/{}Table.tsv", name), "id\tcells\n" + text);
}

void LobbyTest::useThreeChapters() {
    useTable("Chapter", "1 10501 3000 10501 6 0 1 30 60 60 120 100 240 0\n"
                        "2 10502 3000 10502 6 22 1 30 60 60 120 100 240 1\n"
                        "3 10503 3000 10503 6 41 1 30 60 60 120 100 240 2\n");
    std::string stages;
    for (int id = 1; id <= 10; ++id) {
        // Stages 1 and 2 fall to chapter 1, 3 and 4 to chapter 2, and 5 to 10 to chapter 3. Stage
        // 7 is thus the third of chapter 3: 7 - 2 * 2.
        const int chapter = std::min((id + 1) / 2, 3);
        stages +=
            fmt::format("{} {} {} 35001 1 2 1 1 1 20 59 {}\n", id, chapter, id - 2 * (chapter - 1), (id + 1) % 11);
    }
    useTable("Stage", stages);
}

void LobbyTest::startAsANewPlayer() {
    // A new folder for each start keeps a second game within one test from finding the first one's
    // save.
    options.dataFolder = m_dataFolder.path() / std::to_string(++m_saveCount);
    session.emplace(options);
}

// The save is prepared in a session without a first scene, and the wanted scene is used only for
// the restart. The purse comes last, so that whatever prepare earns or spends does not change it.
void LobbyTest::start(const Save& save) {
    const std::string firstScene = std::exchange(options.firstScene, {});
    startAsANewPlayer();
    options.firstScene = firstScene;
    bootGame();
    Playtest::skipAhead(save.clearedStages, save.dueTutorial);
    if (save.prepare)
        save.prepare();
    Playtest::setPurse(save.gold, save.gems);
    session->restartIn(firstScene);
    waitForLobby();
}

void LobbyTest::play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        try {
            Playtest::runLine(*session, line);
        } catch (const std::exception& error) {
            // Names the script line that threw, since one script holds many.
            fail("{}: {}", line, error.what());
        }
    }
}

void LobbyTest::shoot(std::string_view name) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
    // The session stays at 1280 by 800 afterwards, as that size comes last.
    for (const auto& [width, height] : {std::pair{2400, 1080}, {1280, 800}})
        play(fmt::format("resize {0} {1} \n screenshot \"{2}-{0}.png\"", width, height, (folder / name).string()));
}

void LobbyTest::restart() {
    session->restart();
    waitForLobby();
}

void LobbyTest::waitForLobby() {
    play("wait-for BottomMenu/Shop \n wait 3");
}

// The end of the battle names no stage, so the stage has to be entered first.
void LobbyTest::win(int stageId, eStageDifficulty difficulty) {
    ask(Req_EnterStage{.stageId = stageId, .difficulty = difficulty});
    ask(Req_EndBattle{.isSuccess = true});
}

} // namespace Game
