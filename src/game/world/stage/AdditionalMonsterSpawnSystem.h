#pragma once

#include "engine/core/Signal.h"
#include "game/common/StageEnums.h"
#include "zelnor/common/ComponentSingleton.h"

#include <map>

namespace Game {
using namespace Zelnor;

// The monsters that their castle sends besides the waves. Each repeat of a cause sends more than the last.
class AdditionalMonsterSpawnSystem : public TempInstance<AdditionalMonsterSpawnSystem> {
public:
    void initialize(int stageId);

    // Does nothing outside the battle.
    void spawn(eAdditionalMonsterSpawn spawnType);
    // The answer to a crowd at the castle's gate.
    void spawnOverload(int count) const;

    // The timer that runs while the field has no monsters.
    void startNoMoreMonster();
    void stopNoMoreMonster() { m_coNoMoreMonsterUpdate.stop(); }
    void end() { stopNoMoreMonster(); }

private:
    int getBonusMonster(eAdditionalMonsterSpawn spawnType) const;
    void addBonusMonster(eAdditionalMonsterSpawn spawnType) { m_bonusMonsters[spawnType] += m_bonusAdditionalMonster; }
    void summon(int monsterId, int count) const;
    Routine coNoMoreMonsterUpdate();

    int m_stageId = 0;
    int m_timeToNoMoreMonster = 0;
    int m_bonusAdditionalMonster = 0;
    std::map<eAdditionalMonsterSpawn, int> m_bonusMonsters;
    RoutineHandle m_coNoMoreMonsterUpdate;
    std::array<Subscription, 3> m_battleEvents;
};

} // namespace Game
