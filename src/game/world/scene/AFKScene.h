#pragma once

#include "game/world/scene/GameScene.h"

namespace Game {

class CastleModel;

// The world half of the idle mode: the field before our castle.
class AFKScene : public GameScene {
public:
    static void describe(Fields<AFKScene>& f);

    void initialize(const SceneLoadDataPtr& loadData) override;
    void Dispose() override;

    Vec3 heroPosition() const { return m_heroPosition->position(); }

private:
    void loadCastle();
    void disposeModels();

    Ref<Object> m_castlePosition;
    Ref<Object> m_heroPosition;
    Ref<CastleModel> m_castleModel;
};

} // namespace Game
