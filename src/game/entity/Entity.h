#pragma once

#include "game/entity/model/EntityModel.h"
#include "zelnor/common/IntKey.h"
#include "zelnor/quadtree/IQuadTreeEntity.h"

namespace Game {

class Agent;

// The base of everything that stands on the battlefield. It is pooled, so hold it by uuid and find it in EntityHelper.
// What needs the model does nothing, or answers a neutral value, while there is none.
class Entity : public PoolObject, public IQuadTreeEntity {
public:
    struct EntityData {
        virtual ~EntityData() = default;

        // Of its table row.
        int id = 0;
        Uuid uuid = 0;
        eTeam team = eTeam::None;
        Vec3 position{0};
        float scale = 1;
    };

    static void describe(Fields<Entity>& f) { f("m_modelParent", &Entity::m_modelParent); }
    static bool checkIsDead(Ref<const Entity> entity) { return !entity || entity->m_isDead; }

    // The quadtree's view. The game reads entityTeam() and entityType().
    std::string name() const final { return object().name(); }
    Uuid uuid() const final { return m_uuid; }
    int team() const final { return toInt(m_team); }
    int type() const final { return toInt(entityType()); }
    bool isDead() const final { return m_isDead; }
    bool isMaxTargeted() const override { return false; }
    Vec3 position() const final { return object().position(); }
    void setPosition(Vec3 position) final { object().setPosition(position); }

    void Dispose() override;
    virtual eEntity entityType() const = 0;
    // `data` is the record of the entity's own kind.
    virtual void initialize(EntityData& data);
    virtual void update(float /*dt*/) {}
    // Starts fetching what update() reads beyond the entity itself, a few entities before its turn.
    virtual void prefetchUpdate() const {}
    virtual void setMotion(eEntityMotion motion, bool isLoop);
    virtual void setDead();
    virtual void setResurrection();
    virtual void beginBattle() {}
    virtual void endBattle() { setMotion(eEntityMotion::Idle, true); }
    virtual void transformation(int newId) { m_id = newId; }
    // Spares every lookup of a fight a dynamic_cast.
    virtual Agent* asAgent() { return nullptr; }

    int id() const { return m_id; }
    eTeam entityTeam() const { return m_team; }
    bool isCastle() const { return entityType() == eEntity::OurCastle || entityType() == eEntity::MonsterCastle; }
    bool isTower() const { return entityType() == eEntity::Tower || entityType() == eEntity::MonsterTower; }

    Ref<EntityModel> model() const { return m_model; }
    float radius() const { return m_model ? m_model->radius() : 0; }
    // The radius squared.
    float sqrtRadius() const { return m_model ? m_model->sqrtRadius() : 0; }
    Ref<Object> aimTarget() const { return m_model ? m_model->aimTarget() : nullptr; }
    Vec3 aimTargetPosition() const { return m_model ? m_model->aimTargetPosition() : position(); }
    Ref<Object> center() const { return m_model ? &m_model->center() : nullptr; }
    Vec3 centerPosition() const { return m_model ? m_model->center().position() : position(); }
    Vec3 modelLocalScale() const { return m_model ? m_model->object().localScale() : Vec3(1); }
    void setModelScale(float scale) { m_modelParent->setLocalScale(Vec3(scale)); }

    void setNextMotion(eEntityMotion motion, bool isLoop, bool isResetMotionType);
    float getMotionTime(eEntityMotion motion) const { return m_model ? m_model->getMotionTime(motion) : 0; }
    bool isCurMotion(eEntityMotion motion) const { return m_model && m_model->isCurMotion(motion); }

    void setDirection(eEntityDirection direction);
    void setDirection(float dirX) { setDirection(dirX >= 0 ? eEntityDirection::Right : eEntityDirection::Left); }
    // A point straight above or below counts as left.
    void setDirection(Vec3 destPosition);
    void checkDirection(Vec3 destPosition) { setDirection(destPosition); }

protected:
    virtual void loadModel(bool isUpgrade) = 0;
    virtual void setModel(EntityModel& model, const EntityModel::EntityData& data);
    virtual void disposeModel();
    virtual void setAnimationEvents() {}
    virtual void setIsDead(bool isDead) { m_isDead = isDead; }

    // Replaces the model with a T from that resource's pool.
    template <class T>
    void loadModel(IntKey resourceId, std::shared_ptr<EntityModel::EntityData> modelData = {}) {
        popModel(resourceId, std::move(modelData),
                 [](Ref<EntityModel> model) { return static_cast<bool>(model.as<T>()); });
    }

private:
    void popModel(int resourceId, std::shared_ptr<EntityModel::EntityData> modelData,
                  bool (*isOfKind)(Ref<EntityModel>));
    void leaveQuadTree();

    Ref<Object> m_modelParent;
    int m_id = 0;
    Uuid m_uuid = 0;
    eTeam m_team = eTeam::None;
    bool m_isDead = false;
    Ref<EntityModel> m_model;
};

} // namespace Game
