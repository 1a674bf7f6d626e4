/*
 * Offers the game's scene changes as named methods, with general overloads beside them for a scene
 * that needs only a state and arguments. A short overload fills in an empty additive scene name
 * and calls the long one, which has makeData build the record and hands it to the base class.
 */
#pragma once

#include "game/world/scene/GameSceneLoadData.h"
#include "zelnor/scene/SceneHelper.h"

namespace Game {

// The game's scene changes, each with its record and its loading screen.
class GameSceneHelper : public SceneHelper {
public:
    static Ref<GameSceneHelper> getInstance() { return SceneHelper::getInstance<GameSceneHelper>(); }

    void loadStartScene(bool isAppStart);
    void loadLobbyScene(const LobbySceneLoadData& data = {});
    void loadStageScene(int stageId, eStageDifficulty difficulty, eStageEnterStatus enterStatus, bool isEncourageCard);
    void loadAFKScene();
    void loadRestartScene(bool isLoadTable, bool isImmediately);

    using SceneHelper::asyncLoad;
    using SceneHelper::load;
    template <class T>
    void asyncLoad(eScene scene, bool isImmediately, int defaultState = 0, Args defaultArgs = {}) {
        // The {} is the additive scene name. A call with AFK and false becomes AFK, {}, false, 0
        // and empty arguments.
        asyncLoad<T>(scene, {}, isImmediately, defaultState, std::move(defaultArgs));
    }
    // Has no default values, so a call with all five arguments fits only this form.
    template <class T>
    void asyncLoad(eScene scene, std::string additiveSceneName, bool isImmediately, int defaultState,
                   Args defaultArgs) {
        // With a record and a flag this reaches the base's asyncLoad, which the overloads here
        // would hide without the using line above.
        asyncLoad<T>(makeData(scene, std::move(additiveSceneName), defaultState, std::move(defaultArgs)),
                     isImmediately);
    }
    template <class T>
    void load(eScene scene, bool isImmediately, int defaultState = 0, Args defaultArgs = {}) {
        load<T>(scene, {}, isImmediately, defaultState, std::move(defaultArgs));
    }
    template <class T>
    void load(eScene scene, std::string additiveSceneName, bool isImmediately, int defaultState, Args defaultArgs) {
        load<T>(makeData(scene, std::move(additiveSceneName), defaultState, std::move(defaultArgs)), isImmediately);
    }

private:
    static SceneLoadDataPtr makeData(eScene scene, std::string additiveSceneName, int defaultState, Args defaultArgs);
};

} // namespace Game
