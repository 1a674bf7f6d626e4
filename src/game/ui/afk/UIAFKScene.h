#pragma once

#include "game/ui/common/scene/UIGameScene.h"

namespace Game {

class UIAFKRound;
class UIAFKTreasureBags;

// The idle mode's screen: the round panel, the treasure bags and the way back to the lobby.
class UIAFKScene : public UIGameScene {
public:
    static void describe(Fields<UIAFKScene>& f);

    void initialize(const SceneLoadDataPtr& sceneLoadData) override;
    void beginReady();
    void onMoveToLobby();

    UIAFKTreasureBags& bags() const;
    UIAFKRound& round() const;

private:
    Ref<UIAFKTreasureBags> m_bags;
    Ref<UIAFKRound> m_round;
};

} // namespace Game
