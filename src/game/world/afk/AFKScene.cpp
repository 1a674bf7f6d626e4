/*
 * Sets up the idle mode's scene, counts its rounds and puts the castle and hero in place. Monster
 * deaths are passed on to AFKHelper, which pays for them. beginInit loads the castle, beginReady
 * sets the starting round and brings the hero back, and beginBattle moves on a round and spawns
 * its monster. The round itself is kept in AFKHelper, and setRound also sends it to the UI.
 */
#include "game/world/afk/AFKScene.h"

#include "game/common/SoundIds.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/character/Hero.h"
#include "game/entity/model/BuildingModels.h"
#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/quadtree/GameQuadTreeHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalHero.h"
#include "game/settings/DebugSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/battle/StageTables.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/world/afk/AFKHelper.h"
#include "game/world/afk/AFKMonsterCreater.h"
#include "game/world/afk/AFKSceneStateMachine.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

REGISTER_COMPONENT(AFKScene);

void AFKScene::describe(Fields<AFKScene>& f) {
    f("m_castlePosition", &AFKScene::m_castlePosition)("m_heroPosition", &AFKScene::m_heroPosition);
    f("m_monsterCreater", &AFKScene::m_monsterCreater);
}

void AFKScene::initialize(const SceneLoadDataPtr& loadData) {
    GameScene::initialize(loadData);
    setQualitySettings();
    // It still holds the way points of the last stage.
    GameQuadTreeHelper::getInstance()->initStage();
    // Subscribed before the state machine starts, so that the first monster's death is already
    // paid for.
    m_monsterDied = EntityHelper::instance()->afkMonsterDied.subscribe(
        [](int monsterId, Vec3 position) { AFKHelper::instance().deadMonster(monsterId, position); });
    initStateMachine<AFKSceneStateMachine>(eAFKSceneState::Init);
}

void AFKScene::Dispose() {
    disposeModels();
    EntityHelper::instance()->Dispose();
    GameScene::Dispose();
}

void AFKScene::beginInit() {
    loadCastle();
    checkTutorial();
}

void AFKScene::checkTutorial() {
    UITutorialHelper::check({eTutorialId::AFKStart});
}

void AFKScene::beginReady() {
    const auto* debug = DebugSettings::instance();
    // beginBattle adds one before it spawns, so 0 here makes the first battle round 1, and a debug
    // start of 9 makes it round 10. A negative debug start counts as 0.
    setRound(debug && debug->isDebug() ? std::max(debug->afk().startRound, 0) : 0);
    loadHero();
}

void AFKScene::beginBattle() {
    const int round = AFKHelper::instance().round() + 1;
    // Set before the monster is made, because AFKHelper prices the gold of a kill by the round it
    // holds.
    setRound(round);
    m_monsterCreater->loadMonster(round);
    GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::ChangeRound));
}

void AFKScene::setRound(int round) {
    AFKHelper::instance().setRound(round);
    UIComponent::sendMessage(eUIMessage::SetAFKRound, round);
}

void AFKScene::loadHero() {
    const auto hero = EntityHelper::instance()->getHero();
    // With no hero yet, one is created in place from the selected hero's id and level, and the
    // steps below are skipped. An existing hero is kept, revived if dead, and moved back to its
    // starting place.
    if (!hero)
        return GameLocalDataHelper::getInstance()->requestGetSelectHero([&](const auto& selected) {
            EntityHelper::instance()->createHero(selected->id(), selected->level(), heroPosition());
        });
    if (hero->isDead())
        hero->setResurrection();
    hero->setPosition(heroPosition());
}

void AFKScene::loadCastle() {
    // The castle is that of the table's first stage, whichever stage the player has reached.
    const int castleId = rowOf<StageRow>(tableOf<StageTable>().firstRowId())->ourCastleId();
    // The model is handed over through a callback that writes to this scene, hence the binding to
    // it.
    const auto place = boundTo(this, [this](Ref<CastleModel> model) {
        m_castleModel = model;
        model->setMotion(eEntityMotion::Idle, true);
        GraphicHelper::setParent(m_castlePosition, model->object());
    });
    GamePoolHelper::getInstance()->pop<CastleModel>(rowOf<CastleRow>(castleId)->modelId(), place);
}

void AFKScene::disposeModels() {
    // The exchange empties the member before the model is disposed of, so a second call, or one
    // made before the castle was loaded, does nothing.
    if (const Ref<CastleModel> model = std::exchange(m_castleModel, {}))
        model->Dispose();
}

} // namespace Game
