/*
 * Checks the stage tables against the tables and the lobby scene that must keep up with them. A
 * stage has a battle row per difficulty, the battle's id leads to its waves, and a wave leads back
 * through its battle to the stage whose monsterLevel its monsters need. The rules are independent
 * of each other and can run in any order. Where a row is just a step on the way and cannot be
 * found, the rule passes over it and keeps to its own subject.
 */
#include "content-check/Cells.h"
#include "engine/assets/Template.h"
#include "game/table/battle/CharacterTables.h"
#include "game/table/battle/MonsterTables.h"
#include "game/table/battle/StageTables.h"
#include "game/table/battle/WaveTables.h"
#include "game/ui/lobby/worldmap/UIWorldMap.h"
#include "game/ui/lobby/worldmap/UIWorldMapChapter.h"
#include "game/world/scene/GameSceneLoadData.h"

#include <set>

namespace ContentCheck {

CONTENT_RULE(everyStageIsComplete) {
    for (const auto& stage : rows<StageRow>()) {
        for (const auto difficulty : {eStageDifficulty::Easy, eStageDifficulty::Normal, eStageDifficulty::Hard})
            expect(GameTableHelper::instance().findRow(stage->id(), difficulty) != nullptr, stage,
                   "has no {0} difficulty", difficulty);
        // The loop above has shown that all three difficulties exist, so a size of at most three
        // also rules out a duplicate.
        expect(tableOf<StageDifficultyTable>().getStageRowsWithDifficulty(stage->id()).size() <= 3, stage,
               "has more than three difficulties");
        expect(table(eTable::AdditionalMonsterSpawn).existRow(stage->id()), stage, "has no AdditionalMonsterSpawn row");
        // Pairs compare the chapter first: (1, 10) comes before (2, 1), but (2, 3) does not come
        // before (2, 3). A stage whose nextId finds no row has nothing to compare with.
        if (const auto next = find<StageRow>(stage->nextId()))
            expect(std::pair(stage->chapterId(), stage->stageNumber()) <
                       std::pair(next->chapterId(), next->stageNumber()),
                   next, "chapters and stage numbers should ascend with the id");
    }
}

// A chapter's rewards fly from its node, and the camera stops at the first node beyond the last open chapter.
CONTENT_RULE(everyChapterWithStagesIsOnTheWorldMap) {
    const std::string lobby = fmt::format("Scene/{}", enumName(eScene::Lobby));
    const Place place(lobby + ".xml");
    // The prototype is read instead of an instance, because a scene's hooks start the game.
    const auto maps = service<Resources>().require<Template>(lobby)->prototype().getAllInChildren<UIWorldMap>(true);
    if (!expect(maps.size() == 1, place, "has {0} world maps, not one", maps.size()))
        return;
    using Nodes = std::vector<Ref<UIWorldMapChapter>>;
    const Nodes* nodes = maps.front()->findField("m_chapters").as<Nodes>();
    std::set<int> placed;
    // Without the field the list is empty, and then each stage is reported below. The conditional
    // yields a copy of the list, which the loop keeps alive. An unbound node counts as chapter 0
    // and fails, and it also sets previous back: after nodes 1, unbound, 2 only the middle one is
    // reported.
    for (int previous = 0; const Ref<UIWorldMapChapter>& node : nodes ? *nodes : Nodes()) {
        const int id = node ? node->chapterId() : 0;
        expect(id > previous, place, "the world map's chapter {0} should come after chapter {1}", id, previous);
        placed.insert(id);
        previous = id;
    }
    for (const auto& stage : rows<StageRow>())
        expect(placed.contains(stage->chapterId()), stage, "chapter {0} has no node on the world map",
               stage->chapterId());
}

CONTENT_RULE(everyWaveSpawnsSomething) {
    const auto& waves = tableOf<WaveTable>();
    for (const auto& battle : rows<StageDifficultyRow>()) {
        // A last wave below 1 is raised to 1, so the loop still runs once and a battle without
        // waves is reported instead of slipping through.
        const int lastWave = std::max(waves.getLastWave(battle->id()), 1);
        for (int wave = 1; wave <= lastWave; ++wave)
            expect(waves.getAllSpawnMonsterCount(battle->id(), wave) > 0, battle, "wave {0} spawns nothing", wave);
    }
    for (const auto& wave : rows<WaveRow>())
        expect(table(eTable::HeroSpawn).existRow(wave->wave()), wave, "wave {0} has no HeroSpawn row", wave->wave());
}

CONTENT_RULE(callingAWaveEarlyNeverCostsMinerals) {
    const auto sign = find<ScreenMonsterSignRow>(1);
    // Without the sign row there is nothing to compare, and with an interval below 1 the sum
    // further down would mean nothing, so both end the rule.
    if (!sign || !expect(sign->decRewardIntervalTime() > 0, sign, "decRewardIntervalTime is below 1"))
        return;
    for (const auto& battle : rows<StageDifficultyRow>()) {
        const std::int64_t wait = battle->timeToWaitNextWave();
        expect(wait >= 1, battle, "timeToWaitNextWave is below 1");
        // This is wait / interval * percent <= 100 without the division, which would lose the
        // remainder. With 5 percent per interval of 2, a wait of 40 gives 200 <= 200 and passes,
        // while 41 gives 205 and fails. The 64-bit wait keeps the product from overflowing an int.
        expect(wait * sign->decRewardIntervalPercent() <= sign->decRewardIntervalTime() * 100LL, battle,
               "timeToWaitNextWave makes the early-call reward negative");
    }
}

CONTENT_RULE(monstersHaveTheLevelsOfTheirStages) {
    // An id that finds no stage or no monster is passed over. Only a monster that exists must have
    // a row at the stage's monsterLevel.
    const auto expectLevel = [](const Place& place, int monsterId, int stageId) {
        if (const auto stage = find<StageRow>(stageId); stage && find<MonsterRow>(monsterId))
            expect(tableOf<MonsterLevelTable>().findRow(monsterId, stage->monsterLevel()) != nullptr, place,
                   "monster {0} has no level {1}", monsterId, stage->monsterLevel());
    };
    for (const auto& wave : rows<WaveRow>())
        if (const auto battle = find<StageDifficultyRow>(wave->stageDifficultyId()))
            for (const WaveRow::SpawnPhase& phase : wave->spawnPhases())
                expectLevel(wave, phase.monsterId, battle->stageId());
    // Such a row has the id of its stage, which is also how everyStageIsComplete looks it up, so
    // extra->id() serves as the stage id here.
    for (const auto& extra : rows<AdditionalMonsterSpawnRow>()) {
        expectLevel(extra, extra->spawnOverLoad(), extra->id());
        for (const auto event : enumValues<eAdditionalMonsterSpawn>())
            expectLevel(extra, extra->getIdCount(event).id, extra->id());
    }
}

// These show only their seconds.
CONTENT_RULE(countDownsStayBelowAMinute) {
    for (const Cell& cell : cells("constructionTime stageClearCoolTime"))
        expect(cell.number() < 60, cell.place, "{0} is not below 60", cell.column);
    // A setting without a row is skipped.
    for (const auto type : {GameSettingRow::eType::StartBattleCountDown, GameSettingRow::eType::TowerReconstrutionTime})
        if (const auto setting = find<GameSettingRow>(type))
            blame(setting, [&] { expect(setting->toIntValue() < 60, setting, "{0} is not below 60", type); });
}

} // namespace ContentCheck
