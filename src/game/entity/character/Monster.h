#pragma once

#include "game/entity/character/Character.h"

namespace Game {

// Walks the roads to the player's castle, or flies straight at it, and pays out when it dies.
class Monster : public Character {
public:
    struct MonsterData : CharacterData {
        std::optional<SpawnData> spawnData;
        // In place of the table's.
        std::optional<LocalStats> afkStats;
        float healthMultiplier = 1;
    };

    eEntity entityType() const override { return eEntity::Monster; }
    void initialize(EntityData& data) override;
    void setDead() override;

    bool isAirUnit() const { return m_isAirUnit; }

protected:
    void loadModel(bool isUpgrade) override;
    void initStat(int id, int level) override;
    const std::vector<int>* getSkillTriggerIds(int id) const override;
    void initGoalAgent(Uuid uuid) override;
    void initSfxIds(int id) override;

private:
    bool m_isAirUnit = false;
    int m_huntingValue = 0;
    std::optional<LocalStats> m_afkStats;
    float m_healthMultiplier = 1;
};

} // namespace Game
