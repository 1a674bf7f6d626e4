#pragma once

#include "game/entity/building/Building.h"

namespace Game {

// What each side defends. Its fall decides the stage, and it stands until the result makes it explode.
class Castle : public Building {
public:
    struct CastleData : BuildingData {
        // Where defending soldiers gather.
        Vec3 rallyPosition{0};
    };

    void Dispose() override;
    eEntity entityType() const override { return isMonster() ? eEntity::MonsterCastle : eEntity::OurCastle; }
    void initialize(EntityData& data) override;
    // Only asks the stage for its result.
    void setDead() override;
    void setResurrection() override;
    // It keeps its motion and goals.
    void endBattle() override {}
    bool setDamage(float attackPower, int attackCount, Uuid attackerUuid) override;
    void explosion(bool isTimeOut) override;

    Vec3 rallyPosition() const { return m_rallyPosition; }
    // These two throw without a model.
    Vec3 getHeroPosition() const;
    Vec3 getEntrancePosition() const;
    // Shows that units are coming out.
    void launch();

protected:
    void loadModel(bool isUpgrade) override;
    void setModel(EntityModel& model, const EntityModel::EntityData& data) override;
    void initStat(int id, int level) override;
    void initGoalAgent(Uuid uuid) override;

private:
    static std::string getMonsterHealth();
    void setExplosionMotion(bool isTimeOut);
    void popExplosionEffect();
    void disposeFireEffect();

    bool m_isFirstHit = true;
    Vec3 m_rallyPosition{0};
    Ref<PoolParticle> m_fireEffect;
};

} // namespace Game
