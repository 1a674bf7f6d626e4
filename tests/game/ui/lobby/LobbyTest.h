#pragma once

#include "engine/core/TempFolder.h"
#include "game/app/CommandLine.h"
#include "game/server/protocol/GameLocalProtocol.h"
#include "playtest/Session.h"

#include <gtest/gtest.h>

#include <array>

namespace Game {

// The whole game, played by taps from the lobby of a prepared save.
//     start({.clearedStages = 3, .gold = 500});
//     play("tap BottomMenu/Hero \n wait-for UIHeroWindow");
class LobbyTest : public testing::Test {
protected:
    // All of it is earned through requests, and the tutorials are done.
    struct Save {
        // Won on Easy, from the first.
        int clearedStages = 0;
        // Exactly what the player has afterwards.
        std::int64_t gold = 0;
        std::int64_t gems = 0;
        // Further requests, made before the currencies are set.
        std::function<void()> prepare;
        // This one is not done.
        eTutorialId dueTutorial = eTutorialId::None;
    };

    void TearDown() override;

    // Before start: these take the place of the game's own. A table is given as lines of "a b c" cells.
    void useAsset(std::string_view path, const std::string& text);
    void useTable(std::string_view name, std::string text);
    // Three chapters of two stages. The second needs stage 2 on Normal, the third stage 4 on Easy.
    void useThreeChapters();

    void start(const Save& save);
    // On an empty data folder, and without waiting for the game.
    void startAsANewPlayer();
    // Lines of a playtest script. The first that fails throws.
    void play(std::string_view script);
    // Leaves pictures of a narrow and a wide screen in the build's screenshots folder.
    void shoot(std::string_view name);
    // Quits, and comes back to the lobby of what was saved.
    void restart();
    // Until no loading screen covers it.
    void waitForLobby();

    // The answer to a request that has to succeed.
    template <class Request>
    static typename Request::Response ask(const Request& request) {
        std::optional<typename Request::Response> answer;
        GameLocalDataHelper::getInstance()->request(request,
                                                    [&](const typename Request::Response& res) { answer = res; });
        EXPECT_TRUE(answer.value().isSuccess()) << typeName(typeid(Request));
        return *answer;
    }
    static void win(int stageId, eStageDifficulty difficulty = eStageDifficulty::Easy);

    // What the player may hold of a price, with the check that its button must then pass: exactly enough, one short
    // and none.
    struct Holding {
        std::int64_t count;
        std::string_view check;
    };
    static std::array<Holding, 3> edgesOf(std::int64_t price) {
        return {{{price, "expect-enabled"}, {price - 1, "expect-disabled"}, {0, "expect-disabled"}}};
    }
    static std::int64_t held(eCurrency type) { return GameLocalProtocol::getCurrency(type)->count(); }

    // To change before start: the screen's size, the clock, further asset packs.
    AppOptions options = defaultAppOptions();
    std::optional<Playtest::Session> session;

private:
    TempFolder m_dataFolder;
    int m_saveCount = 0;
    TempFolder m_assetPack;
};

} // namespace Game
