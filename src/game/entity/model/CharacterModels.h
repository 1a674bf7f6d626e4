/*
 * Declares the models of units that walk about. Those that fight share CharacterModel, which sets
 * their first motion, and differ in the table their bullet comes from and in their health bar.
 */
#pragma once

#include "game/entity/model/AgentModel.h"

namespace Game {

class CharacterModel : public AgentModel {
public:
    void initialize(const EntityData& data) override;
};

class HeroModel : public CharacterModel {
public:
    void createMineMineralHud(int mineral);

protected:
    void initBulletLauncher(int entityId) override;
    eResource getHealthHudResourceId() const override { return eResource::UIHeroHealthHud; }
};

class MonsterModel : public CharacterModel {
protected:
    void initBulletLauncher(int entityId) override;
    eResource getHealthHudResourceId() const override { return eResource::UIMonsterHealthHud; }
};

class SoldierModel : public CharacterModel {
protected:
    void initBulletLauncher(int entityId) override;
    eResource getHealthHudResourceId() const override { return eResource::UISoldierHealthHud; }
};

// Derives from AgentModel directly, so it skips the Idle start of CharacterModel, and it overrides
// neither the bullet nor the health bar hook.
class MinerModel : public AgentModel {
public:
    static void describe(Fields<MinerModel>& f) { f("m_mineMineralHudParent", &MinerModel::m_mineMineralHudParent); }

    void createMineMineralHud(int mineral);

private:
    Ref<Object> m_mineMineralHudParent;
};

} // namespace Game
