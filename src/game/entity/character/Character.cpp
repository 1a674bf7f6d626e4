/*
 * Gives a walking unit its drawing depth, health bar and walk order, and puts off its removal
 * after death until the model has had its turn to fade.
 */
#include "game/entity/character/Character.h"

#include "game/entity/EntityHelper.h"
#include "game/goal/HeroMoveGoals.h"
#include "game/settings/GameSettings.h"

namespace Game {

void Character::initialize(EntityData& data) {
    data.position.z = GameSettings::instance()->entityZOrder().character;
    Agent::initialize(data);
}

void Character::setModel(EntityModel& model, const EntityModel::EntityData& data) {
    Agent::setModel(model, data);
    initHealthHud(false);
}

void Character::move(Vec3 position) {
    clearGoal();
    addGoal(std::make_shared<MoveHeroToPositionGoal>(position));
}

void Character::setDead() {
    Agent::setDead();
    setDeadDisappear(true);
}

void Character::setDeadDisappear(bool isRemove) {
    // Holds a copy of the uuid and not the character itself, so it can still run after the
    // character is gone.
    const auto remove = [isRemove, uuid = uuid()] {
        if (isRemove)
            EntityHelper::instance()->addRemoveEntity(uuid);
    };
    if (model())
        model()->setDeadDisappear(remove);
    else
        remove();
}

} // namespace Game
