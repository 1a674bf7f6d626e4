/*
 * Loads the mine's model by the id in its table row, without extra data.
 */
#include "game/entity/building/Mine.h"

#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"

namespace Game {

REGISTER_COMPONENT(Mine);

void Mine::loadModel(bool /*isUpgrade*/) {
    Entity::loadModel<MineModel>(rowOf<MineRow>(id())->modelId());
}

} // namespace Game
