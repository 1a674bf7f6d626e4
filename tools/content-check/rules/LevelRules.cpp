/*
 * Checks tables whose rows form a sequence: levels that count up from 1 for an owner, nextId links
 * that end in 0, and model ranges that hold a tower's levels. The templates do the work for one
 * row type at a time, and the rules below them name the tables. Several checks compare a row with
 * the one read before it, so the order of the lines matters as well as the values.
 */
#include "content-check/Rule.h"
#include "game/common/Define.h"
#include "game/table/AllTables.h"

#include <map>

namespace ContentCheck {
namespace {

// Every row of `owners` has levels 1, 2, 3... in ascending lines.
template <class R>
void expectLevels(eTable owners, int (R::*ownerOf)() const) {
    std::map<int, int> lastLevels;
    for (const auto& row : rows<R>()) {
        // A new owner starts at 0, so its first row must have level 1. The count goes on from the
        // level found, not the one wanted: levels 1, 3, 4 are reported once, at 3.
        int& last = lastLevels[std::invoke(ownerOf, row)];
        expect(row->level() == last + 1, row, "level {0} should be {1}", row->level(), last + 1);
        last = row->level();
    }
    for (const auto& owner : rows<TableRow>(owners))
        expect(lastLevels.contains(owner->id()), owner, "has no {0} rows", R::tableKey);
}

template <class R>
void expectChainsEnd() {
    // A chain without a circle meets no row twice, so a link that is still set after as many steps
    // as there are rows is in a circle. Among 3 rows, 1 to 2 to 3 to 0 is null by the third step,
    // while 1 to 2 to 1 never is. A nextId without a row also ends the walk.
    const int count = table(R::tableKey).rowCount();
    for (const auto& row : rows<R>()) {
        expect(row->nextId() == 0 || find<R>(row->nextId()), row, "nextId {0} is not a row", row->nextId());
        RowPtr<R> link = row;
        for (int steps = 0; link && steps < count; ++steps)
            link = find<R>(link->nextId());
        expect(!link, row, "the nextId chain never ends");
    }
}

// Ids count from 1, and each row leads to the one after it.
template <class R>
void expectOneChain(int count = table(R::tableKey).rowCount()) {
    expectIdsUpTo(R::tableKey, std::max(count, 1));
    for (const auto& row : rows<R>()) {
        // In a table of 3 rows the nextIds must be 2, 3 and 0.
        const int next = row->id() == table(R::tableKey).lastRowId() ? 0 : row->id() + 1;
        expect(row->nextId() == next, row, "nextId {0} should be {1}", row->nextId(), next);
    }
}

} // namespace

CONTENT_RULE(levelsRunFromOneWithoutGaps) {
    expectLevels(eTable::Monster, &MonsterLevelRow::monsterId);
    expectLevels(eTable::Hero, &HeroUpgradeRow::heroId);
    expectLevels(eTable::Soldier, &SoldierUpgradeRow::soldierId);
    expectLevels(eTable::Tower, &TowerUpgradeRow::towerId);
    expectLevels(eTable::SeasonPass, &SeasonPassRewardRow::seasonPassId);
    for (const eTable key : {eTable::CastleUpgrade, eTable::AccountUpgrade, eTable::RankingReward})
        expectIdsUpTo(key, std::max(table(key).rowCount(), 1));
}

CONTENT_RULE(chainsEndInZero) {
    expectOneChain<EnergyUpgradeRow>();
    expectOneChain<AttendanceRow>(Define::MAX_ATTENDANCE_DAY);
    expectOneChain<StageRow>();
    expectOneChain<SeasonPassRow>();
    expectChainsEnd<SeasonPassRewardRow>();
    expectChainsEnd<TutorialStepRow>();
}

CONTENT_RULE(aSeasonsRewardsEndWithItsTopLevel) {
    for (const auto& season : rows<SeasonPassRow>()) {
        const auto& rewards = tableOf<SeasonPassRewardTable>();
        // The number of rewards equals the top level only because levelsRunFromOneWithoutGaps
        // holds levels to 1, 2, 3 and so on: 30 rows mean level 30.
        const int levels = static_cast<int>(rewards.findRows(season->id(), false).size());
        expect(rewards.findMaxLevel(season->id()) == levels, season,
               "of its rewards only level {0} should have nextId 0", levels);
    }
}

CONTENT_RULE(towerModelsCoverEveryLevel) {
    // The model of the row before, which may be another tower's. The test for a level above 1
    // keeps towers apart, as long as each tower's rows stand together. After a level without a
    // model this is null and the next comparison is skipped.
    RowPtr<TowerModelRow> previous;
    for (const auto& level : rows<TowerUpgradeRow>()) {
        const auto model = tableOf<TowerModelTable>().findRow([&](const TowerModelRow& row) {
            return row.towerId() == level->towerId() && row.isInLevel(level->level());
        });
        // A tower takes its bullets' model only when its own is replaced.
        if (expect(model != nullptr, level, "no TowerModel range holds this level") && previous && level->level() > 1)
            expect(model->modelId() != previous->modelId() || model->bulletModelIndex() == previous->bulletModelIndex(),
                   model, "bulletModelIndex changes without modelId");
        previous = model;
    }
    for (const auto& model : rows<TowerModelRow>())
        expect(iMinMax(0, 2).isIn(model->bulletModelIndex()), model, "bulletModelIndex is not 0, 1 or 2");
}

} // namespace ContentCheck
