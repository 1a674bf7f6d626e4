/*
 * Turns a description of a search into one quadtree query, picking the entity types from the team
 * searched and from whether the searcher is ranged.
 */
#include "game/entity/EntitySearch.h"

#include "game/common/GameHelper.h"
#include "game/common/LocalStats.h"
#include "zelnor/quadtree/QuadTreeHelper.h"

namespace Game {

namespace {

std::vector<int> listTypes(eTeam team, bool isRanged) {
    std::vector<int> types;
    for (const eEntity type : GameHelper::getSearchEntityTypes(team, isRanged))
        types.push_back(toInt(type));
    return types;
}

// The lists are built on first use and handed out by reference. isRanged matters only for team A;
// any other team, None included, gets the list of team B.
const std::vector<int>& searchTypes(eTeam team, bool isRanged) {
    static const std::vector<int> ours = listTypes(eTeam::A, false);
    static const std::vector<int> oursWithTowers = listTypes(eTeam::A, true);
    static const std::vector<int> theirs = listTypes(eTeam::B, false);
    return team != eTeam::A ? theirs : isRanged ? oursWithTowers : ours;
}

} // namespace

EntitySearch EntitySearch::forSkill(eTeam casterTeam, Vec3 position, const LocalStats& skillStats) {
    // `team` is the side being searched, hence the flip. isRanged stays false, so a skill aimed at
    // team A searches without the towers.
    return {.team = GameHelper::getOpposingTeam(casterTeam),
            .position = position,
            .halfSize = Vec2(skillStats.getFloatValue(eStat::AttackRange)),
            .maxCount = skillStats.getIntValue(eStat::AttackCount)};
}

std::vector<Uuid> EntitySearch::run() const {
    return QuadTreeHelper::instance()->searchEntityUuids(team, searchTypes(team, isRanged), position, halfSize.x,
                                                         halfSize.y, isClosestSorting, maxCount, exceptionUuids);
}

} // namespace Game
