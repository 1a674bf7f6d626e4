/*
 * Passes questions about miners' places on to the mine's model.
 */
#pragma once

#include "game/entity/Entity.h"
#include "game/entity/model/BuildingModels.h"

namespace Game {

// Offers miners their places of work.
class Mine : public Entity {
public:
    eEntity entityType() const override { return eEntity::Mine; }

    Ref<MineModel> mineModel() const { return model().as<MineModel>(); }
    // Zero while there is no model, so a loop over the places does nothing.
    int minerPositionCount() const { return mineModel() ? mineModel()->minerPositionCount() : 0; }
    // Needs a loaded model and does not check for one.
    Vec3 getMinerPosition(int index) const { return mineModel()->getMinerPosition(index); }

protected:
    void loadModel(bool isUpgrade) override;
};

} // namespace Game
