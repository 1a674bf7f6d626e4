/*
 * Joins the treasure bags and the round display into one scene, and asks before the player leaves
 * for the lobby with something to lose. Both parts are reset when the scene loads, but only the
 * round between runs.
 */
#include "game/ui/afk/UIAFKScene.h"

#include "game/text/StringHelper.h"
#include "game/ui/afk/UIAFKRound.h"
#include "game/ui/afk/UIAFKTreasureBags.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/world/scene/GameSceneHelper.h"

namespace Game {

REGISTER_COMPONENT(UIAFKScene);

void UIAFKScene::describe(Fields<UIAFKScene>& f) {
    f("m_bags", &UIAFKScene::m_bags)("m_round", &UIAFKScene::m_round);
    f.method("onMoveToLobby", &UIAFKScene::onMoveToLobby);
}

void UIAFKScene::initialize(const SceneLoadDataPtr& sceneLoadData) {
    UIGameScene::initialize(sceneLoadData);
    m_bags->initialize();
    m_round->initialize();
}

// The bags are left untouched, so what they hold carries over into the next run.
void UIAFKScene::beginReady() {
    m_round->initialize();
}

void UIAFKScene::onMoveToLobby() {
    const auto leave = [] { GameSceneHelper::getInstance()->loadLobbyScene(); };
    const auto warn = [&](std::string_view reason, std::string_view question) {
        GameUIHelper::getInstance()->openOkCancelMsgBox(StringHelper::get("warning"),
                                                        StringHelper::get(reason) + StringHelper::get(question), leave);
    };
    // Only one warning is shown, and the bags come first: with bags left during a run, the player
    // is asked about the bags alone. With neither, the lobby loads without a question.
    if (m_bags->isLeastNotEmpty())
        warn("exit_dissappear_treasure_bag", "realy_want_exit_afk");
    else if (m_round->isPlaying())
        warn("afk_is_progress", "exit_without_quit_afk");
    else
        leave();
}

UIAFKTreasureBags& UIAFKScene::bags() const {
    return *m_bags;
}

UIAFKRound& UIAFKScene::round() const {
    return *m_round;
}

} // namespace Game
