/*
 * Sends extra monsters from the monsters' castle during a battle, on top of the waves. Signals of
 * EntityHelper drive it: a due cause spawns at once, an empty field starts a timer that ends in a
 * spawn, and newly spawned monsters stop that timer. The stage's table row gives monster and count
 * for a cause, and a bonus kept for each cause raises the count with every repeat. Initialize has
 * to come first, as it sets the stage id that the rows are looked up by.
 */
#include "game/world/stage/AdditionalMonsterSpawnSystem.h"

#include "game/common/GameHelper.h"
#include "game/entity/EntityHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/table/battle/WaveTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/widget/UIGameToastMsg.h"

namespace Game {

REGISTER_COMPONENT(AdditionalMonsterSpawnSystem);

void AdditionalMonsterSpawnSystem::initialize(int stageId) {
    m_stageId = stageId;
    const auto settings = rowOf<MapSettingRow>(1);
    m_timeToNoMoreMonster = settings->timeToNoMoreMonster();
    m_bonusAdditionalMonster = settings->bonusAdditionalMonster();
    m_bonusMonsters.clear();

    EntityHelper& units = *EntityHelper::instance();
    m_battleEvents = {units.additionalSpawnDue.subscribe([this](eAdditionalMonsterSpawn cause) { spawn(cause); }),
                      units.noMonsterLeft.subscribe([this] { startNoMoreMonster(); }),
                      units.monstersSpawned.subscribe([this] { end(); })};
}

void AdditionalMonsterSpawnSystem::spawn(eAdditionalMonsterSpawn spawnType) {
    // Outside the battle, or for a stage without a row, an empty IdCount stands in, and the test
    // of the id below ends the call. A cause that the row gives no monster ends there too, and
    // gains no bonus.
    const auto row = GameHelper::isBattleState() ? rowOf<AdditionalMonsterSpawnRow>(m_stageId) : nullptr;
    const IdCount monsters = row ? row->getIdCount(spawnType) : IdCount();
    if (monsters.id <= 0)
        return;
    // The bonus grows after the summon, so the first spawn has the table's count. With a count of
    // 3 and a bonus of 2, one cause sends 3, then 5, then 7, while other causes still start from
    // their own counts.
    const int count = monsters.count + getBonusMonster(spawnType);
    summon(monsters.id, count);
    addBonusMonster(spawnType);
    Logx::trace("AdditionalMonsterSpawn {0}, count {1}", spawnType, count);
}

// The caller sets the count here; no bonus is added or gained, and the battle state is not
// checked.
void AdditionalMonsterSpawnSystem::spawnOverload(int count) const {
    summon(rowOf<AdditionalMonsterSpawnRow>(m_stageId)->spawnOverLoad(), count);
}

void AdditionalMonsterSpawnSystem::summon(int monsterId, int count) const {
    UIGameToastMsg::create(StringHelper::get("summon_additional_monster"));
    EntityHelper& units = *EntityHelper::instance();
    units.spawnMonsters(units.monsterCastleMapPointId(), monsterId, count, rowOf<StageRow>(m_stageId)->monsterLevel());
}

int AdditionalMonsterSpawnSystem::getBonusMonster(eAdditionalMonsterSpawn spawnType) const {
    const auto found = m_bonusMonsters.find(spawnType);
    return found == m_bonusMonsters.end() ? 0 : found->second;
}

void AdditionalMonsterSpawnSystem::startNoMoreMonster() {
    // A signal that comes while the timer runs does not restart it, so the wait counts from the
    // first one.
    if (!m_coNoMoreMonsterUpdate.isRunning())
        m_coNoMoreMonsterUpdate = startRoutine(coNoMoreMonsterUpdate());
}

Routine AdditionalMonsterSpawnSystem::coNoMoreMonsterUpdate() {
    co_await waitSeconds(static_cast<float>(m_timeToNoMoreMonster));
    spawn(eAdditionalMonsterSpawn::NoMoreMonster);
}

} // namespace Game
