/*
 * Prepares the world of the idle mode and takes it down again. After the base setup it applies the
 * graphic quality and asks the pool for the castle model, which a callback puts in its place.
 * Dispose releases the model first, then the entities, then the base scene.
 */
#include "game/world/scene/AFKScene.h"

#include "game/entity/EntityHelper.h"
#include "game/entity/model/BuildingModels.h"
#include "game/helper/GamePoolHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/battle/StageTables.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {

REGISTER_COMPONENT(AFKScene);

void AFKScene::describe(Fields<AFKScene>& f) {
    f("m_castlePosition", &AFKScene::m_castlePosition)("m_heroPosition", &AFKScene::m_heroPosition);
}

void AFKScene::initialize(const SceneLoadDataPtr& loadData) {
    GameScene::initialize(loadData);
    setQualitySettings();
    loadCastle();
}

void AFKScene::Dispose() {
    disposeModels();
    EntityHelper::instance()->Dispose();
    GameScene::Dispose();
}

void AFKScene::loadCastle() {
    // The castle is the one named by the first row of the stage table.
    const int castleId = rowOf<StageRow>(tableOf<StageTable>().firstRowId())->ourCastleId();
    const auto place = boundTo(this, [this](Ref<CastleModel> model) {
        m_castleModel = model;
        model->setMotion(eEntityMotion::Idle, true);
        GraphicHelper::setParent(m_castlePosition, model->object());
    });
    GamePoolHelper::getInstance()->pop<CastleModel>(rowOf<CastleRow>(castleId)->modelId(), place);
}

void AFKScene::disposeModels() {
    // Cleared before the release, so a second call, or one before the model has come, does
    // nothing.
    if (const Ref<CastleModel> model = std::exchange(m_castleModel, {}))
        model->Dispose();
}

} // namespace Game
