/*
 * Sets up small fights on a real stage for the battle tests. Table cells are changed first, then
 * enter() starts the game with them, and beginBattle() starts the fight without its waves.
 * Fighters are created through the same EntityHelper as in the game, and those made by addDummy(),
 * addSoldier() and addHero() are at once taken out of battle so that a test decides when they act.
 * Towers and cards go through the server's stage first, and the entities follow from its answer.
 */
#include "game/battle/BattleTest.h"

#include "engine/assets/Resources.h"
#include "game/server/member/LocalStage.h"
#include "game/server/member/LocalTower.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/system/SettingTables.h"
#include "game/world/stage/WaveSystem.h"

namespace Game {

namespace {

// Creates an entity of level 1 and hands it back. The entity arrives through the callback, which
// has to run within createEntity(), since made is used right after it.
template <class T, class Data>
Ref<T> place(eResource resource, Data data, int id, eTeam team, Vec2 position) {
    data.id = id;
    data.level = 1;
    data.team = team;
    data.position = Vec3(position, 0);
    Ref<T> made;
    EntityHelper::instance()->createEntity<T>(resource, data, [&](Ref<T> entity) { made = entity; });
    made->endBattle();
    return made;
}

} // namespace

// Rewrites one cell of a tab-separated table, in the row whose first cell is the id, and publishes
// the whole table as an asset. An id that is not found leaves the contents as they were. For
// example, table "Card", id 307 and column "value1" change that cell in Table/CardTable.tsv.
void BattleTest::setCell(const std::string& table, int id, std::string_view column, std::string_view value) {
    const std::string file = fmt::format("Table/{}Table.tsv", table);
    // The text is read once and then kept, so a second change to the same table builds on the
    // first.
    if (!m_tables.contains(file))
        m_tables[file] = service<Resources>().readText(file).value();
    const auto lines = split(trimmed(m_tables[file]), '\n');
    const auto header = split(lines.front(), '\t');
    // The lines are views into the kept text, so the new text is built apart and replaces it only
    // after the loop.
    std::string text;
    for (const std::string_view line : lines) {
        auto cells = split(line, '\t');
        if (cells.front() == std::to_string(id))
            cells.at(std::ranges::find(header, column) - header.begin()) = value;
        text += fmt::format("{}\n", fmt::join(cells, "\t"));
    }
    writeAsset(file, m_tables[file] = text);
}

void BattleTest::enter(int stageId) {
    // The waves come only when a test begins the battle.
    setCell("GameSetting", toInt(GameSettingRow::eType::StartBattleCountDown), "value", "100000");
    startUp();
    enterStage(stageId);
    ASSERT_TRUE(stepUntil([] { return entities().getOurCastle() && stageState() == eStageSceneState::IntroEvent; }));
}

void BattleTest::beginBattle() {
    server().requestBeginBattle();
    // Ending the wave system right after the start keeps the stage's own monsters away.
    WaveSystem::instance()->end();
}

Ref<Monster> BattleTest::addDummy(Vec2 position, float health) {
    Monster::MonsterData data;
    data.isMonster = true;
    // Health and attack are set here in place of the table's values, so a dummy lasts through long
    // fights.
    data.afkStats.emplace().setStat(eStat::Health, fmt::to_string(health), LocalValue::eValue::Int);
    data.afkStats->setStat(eStat::AttackPower, "8", LocalValue::eValue::Float);
    return place<Monster>(eResource::Monster, data, 1, eTeam::B, position);
}

Ref<Soldier> BattleTest::addSoldier(int soldierId, Vec2 position) {
    return place<Soldier>(eResource::Soldier, Soldier::SoldierData(), soldierId, eTeam::A, position);
}

Ref<Hero> BattleTest::addHero(Vec2 position) {
    entities().createHero(1, 1, Vec3(position, 0));
    entities().getHero()->endBattle();
    return entities().getHero();
}

Ref<OurTower> BattleTest::deployTower(int towerId) {
    // The position is looked up while the slot still exists.
    const Vec3 position = entities().getTowerDeployPosition(site);
    entities().destroyTowerDeploySlot(site);
    entities().createTower(*server().stage()->towers()->deploy(towerId, site), position, 50);
    step();
    // Takes the first tower found, so a field should hold no more than the one.
    return entities().findEntities<OurTower>(eEntity::Tower).at(0);
}

void BattleTest::upgradeTower(Ref<OurTower> tower, int level) {
    tower->upgrade(level, tower->stats().baseStats(), {});
}

void BattleTest::takeCard(int cardId) {
    // The server must own the card first, because its list of cards is what the entities then
    // apply.
    server().stage()->addCardId(cardId);
    entities().applySelectCard(server().stage()->cardIds(), cardId);
}

std::vector<Uuid> BattleTest::filed(eTeam team, eEntity type) {
    return QuadTreeHelper::instance()->searchEntityUuids(team, {toInt(type)}, Vec3(0), 100, 90, false, 0);
}

} // namespace Game
