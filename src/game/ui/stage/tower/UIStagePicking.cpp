/*
 * Links picks on the stage to the interface: once started, it subscribes to the scene's events for
 * free sites, towers and castles, and each handler passes what was picked to GameUIHelper.
 */
#include "game/entity/building/Castle.h"
#include "game/entity/building/Tower.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/world/stage/StageScene.h"

namespace Game {

// Opens the window or panel for what the player taps on the field.
class UIStagePicking : public Component {
public:
    void onStarted() override {
        // The stage scene has to exist before this component starts, since its events are used
        // right away.
        StageScene& stage = *WorldScene::instance<StageScene>();
        m_site = stage.deploySlotPicked.subscribe(
            [](int mapPointId) { GameUIHelper::getInstance()->openDeployTowerWindow(mapPointId); });
        m_tower = stage.towerPicked.subscribe([](Ref<Tower> tower, Ref<Object> syncObject) {
            GameUIHelper::getInstance()->openUpgradeTowerPanel(*tower, syncObject);
        });
        m_castle = stage.castlePicked.subscribe([](Ref<Castle> castle, Ref<Object> syncObject) {
            GameUIHelper::getInstance()->openUpgradeCastlePanel(*castle, syncObject);
        });
    }

private:
    Subscription m_site;
    Subscription m_tower;
    Subscription m_castle;
};

REGISTER_COMPONENT(UIStagePicking);

} // namespace Game
