/*
 * Gives buildings their depth and two ways to end: setDead reports the loss and may leave a wreck,
 * explosion loads another model and sends no message.
 */
#include "game/entity/building/Building.h"

#include "game/settings/GameSettings.h"
#include "game/ui/common/eUIMessage.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

void Building::initialize(EntityData& data) {
    data.position.z = GameSettings::instance()->entityZOrder().building;
    Agent::initialize(data);
}

void Building::setModel(EntityModel& model, const EntityModel::EntityData& data) {
    Agent::setModel(model, data);
    initHealthHud(isConstructing());
}

void Building::setDead() {
    Agent::setDead();
    // Relies on isConstructing still being true for an unfinished building, which gets no wreck.
    if (!isConstructing())
        loadDestroyedModel();
    UIComponent::sendMessage(eUIMessage::DestroyBuilding, uuid());
}

void Building::explosion(bool /*isTimeOut*/) {
    Agent::setDead();
    loadExplosionModel();
}

} // namespace Game
