/*
 * Carries an entity through its pooled life: initialize() resets what the last use left, enters
 * the quadtree and asks for a model, and Dispose() undoes this. The model arrives through a pool
 * callback, so there may be none for a while, and the motion and direction setters then do
 * nothing. Death takes the entity out of the quadtree but leaves its model in place to play the
 * motion; resurrection loads a model again and puts the entity back.
 */
#include "game/entity/Entity.h"

#include "game/helper/GamePoolHelper.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/quadtree/QuadTreeHelper.h"

namespace Game {

void Entity::Dispose() {
    // For whoever still holds a Ref.
    m_isDead = true;
    leaveQuadTree();
    disposeModel();
    PoolObject::Dispose();
}

void Entity::initialize(EntityData& data) {
    m_isDead = false;
    m_id = data.id;
    m_uuid = data.uuid;
    m_team = data.team;
    // Forgets the index of the last use, which leaveQuadTree() would take for a place in the tree.
    // It has to come before the entity is entered below.
    setQuadTreeNodeIndex(-1);
    setPosition(data.position);
    object().setLocalEulerAngles(Vec3(0));
    setModelScale(data.scale);
    QuadTreeHelper::instance()->updateEntityPosition(*this);
    loadModel(false);
}

void Entity::popModel(int resourceId, std::shared_ptr<EntityModel::EntityData> modelData,
                      bool (*isOfKind)(Ref<EntityModel>)) {
    disposeModel();
    if (!modelData)
        modelData = std::make_shared<EntityModel::EntityData>();
    modelData->entityUuid = m_uuid;
    modelData->entityId = m_id;
    modelData->modelId = resourceId;
    modelData->team = m_team;
    GamePoolHelper::getInstance()->pop<EntityModel>(
        resourceId, boundTo(this, [this, modelData, isOfKind](Ref<EntityModel> model) {
            // A model of the wrong kind is never attached, so the entity goes on without one.
            if (!isOfKind(model))
                return Logx::error("Resource {0} is no model for a {1}", modelData->modelId, entityType());
            GraphicHelper::setParent(m_modelParent, model->object());
            model->initialize(*modelData);
            setModel(*model, *modelData);
        }));
}

void Entity::setModel(EntityModel& model, const EntityModel::EntityData& /*data*/) {
    m_model = model;
    setAnimationEvents();
}

void Entity::disposeModel() {
    // Emptying m_model first makes a repeated call do nothing.
    if (const Ref<EntityModel> model = std::exchange(m_model, {}))
        model->Dispose();
}

void Entity::setMotion(eEntityMotion motion, bool isLoop) {
    if (m_model)
        m_model->setMotion(motion, isLoop);
}

void Entity::setNextMotion(eEntityMotion motion, bool isLoop, bool isResetMotionType) {
    if (m_model)
        m_model->setNextMotion(motion, isLoop, isResetMotionType);
}

void Entity::setDirection(eEntityDirection direction) {
    if (m_model)
        m_model->setDirection(direction);
}

void Entity::setDirection(Vec3 destPosition) {
    setDirection(destPosition.x > position().x ? eEntityDirection::Right : eEntityDirection::Left);
}

void Entity::setDead() {
    setIsDead(true);
    setMotion(eEntityMotion::Dead, false);
    leaveQuadTree();
}

void Entity::setResurrection() {
    setIsDead(false);
    loadModel(false);
    QuadTreeHelper::instance()->updateEntityPosition(*this);
}

void Entity::leaveQuadTree() {
    if (quadTreeNodeIndex() >= 0)
        QuadTreeHelper::instance()->removeEntity(*this);
}

} // namespace Game
