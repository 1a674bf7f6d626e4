#pragma once

#include "game/world/scene/GameScene.h"

namespace Game {

class AFKMonsterCreater;
class CastleModel;

// The world half of the idle mode: the hero holds the field before our castle against one monster a round.
class AFKScene : public GameScene {
public:
    static void describe(Fields<AFKScene>& f);

    void initialize(const SceneLoadDataPtr& loadData) override;
    void Dispose() override;

    void beginInit();
    void beginReady();
    void beginBattle();
    Vec3 heroPosition() const { return m_heroPosition->position(); }

private:
    void loadCastle();
    void loadHero();
    void disposeModels();
    static void checkTutorial();
    static void setRound(int round);

    Ref<Object> m_castlePosition;
    Ref<Object> m_heroPosition;
    Ref<AFKMonsterCreater> m_monsterCreater;
    Ref<CastleModel> m_castleModel;
    Subscription m_monsterDied;
};

} // namespace Game
