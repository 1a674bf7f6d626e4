/*
 * Sets up and runs the resources of one battle. initialize() replaces the energy and mineral
 * items, castle and towers with new objects, so a pointer taken earlier still refers to the former
 * battle. After that the add and use methods change the two items and hand them back for the
 * caller to report.
 */
#include "game/server/member/LocalStage.h"

#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/table/lobby/AccountTables.h"
#include "game/table/lobby/ItemTables.h"

namespace Game {

namespace {

LocalItemPtr createCurrency(eCurrency type, std::int64_t count, int level) {
    const auto row = tableOf<ItemTable>().getCurrencyRow(type);
    return LocalItem::create(row->id(), row->getType(), count, level, 0, 0);
}

} // namespace

void LocalStage::describe(Fields<LocalStage>& f) {
    f("m_stageId", &LocalStage::m_stageId)("m_difficulty", &LocalStage::m_difficulty)("m_wave", &LocalStage::m_wave);
    f("m_energy", &LocalStage::m_energy)("m_mineral", &LocalStage::m_mineral);
    f("m_ourCastle", &LocalStage::m_ourCastle)("m_towers", &LocalStage::m_towers);
    f("m_soldierPreset", &LocalStage::m_soldierPreset)("m_soildierAction", &LocalStage::m_soildierAction);
    f("m_cardIds", &LocalStage::m_cardIds)("m_maxEnergy", &LocalStage::m_maxEnergy);
}

void LocalStage::initialize(int stageId, eStageDifficulty difficulty, int accountLevel) {
    m_stageId = stageId;
    m_difficulty = difficulty;
    m_wave = 0;
    m_mineral =
        createCurrency(eCurrency::Mineral, GameTableHelper::instance().findRow(stageId, difficulty)->startMineral(), 0);
    m_energy = createCurrency(eCurrency::Energy, 0, 1);
    const auto& accountLevels = tableOf<AccountUpgradeTable>();
    // The account level is brought into the table's range first, so the row lookup is not asked
    // for a level outside it. This also discards what incMaxEnergy() added in the battle before.
    m_maxEnergy = accountLevels.getRow(std::clamp(accountLevel, 1, accountLevels.maxLevel()))->maxEnergy();
    m_ourCastle = std::make_shared<LocalCastle>();
    // The new object has no own ids, so setTowerPreset() has to come after initialize().
    m_towers = std::make_shared<LocalTowers>();
    m_soildierAction = GameSettings::instance()->entity().soldier.defaultAction;
    m_cardIds.clear();
}

LocalItemPtr LocalStage::addEnergy(std::int64_t value) {
    // Energy stops at the maximum: 90 plus 20 with a maximum of 100 gives 100. Mineral has no such
    // cap.
    if (m_energy)
        m_energy->setCount(std::min<std::int64_t>(m_energy->count() + value, m_maxEnergy));
    return m_energy;
}

bool LocalStage::tryUseEnergy(std::int64_t value, LocalItemPtr& energy) {
    // Handed out before the attempt, so the caller has the item even when use() refuses; it is
    // null, and the result false, before the first battle.
    energy = m_energy;
    return energy && energy->use(value);
}

LocalItemPtr LocalStage::addMineral(std::int64_t value) {
    if (m_mineral)
        m_mineral->setCount(m_mineral->count() + value);
    return m_mineral;
}

bool LocalStage::tryUseMineral(std::int64_t value, LocalItemPtr& mineral) {
    mineral = m_mineral;
    return mineral && mineral->use(value);
}

} // namespace Game
