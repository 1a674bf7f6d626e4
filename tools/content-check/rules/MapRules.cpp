/*
 * Loads the map of each stage and checks it as a graph of linked points, as an area for the camera
 * and as the home of points that table rows name. A second rule measures the quadtrees in the
 * scenes against all those maps and the enemies' search ranges. The helpers take a Place, which
 * says where a finding is reported, and the work on each stage or scene runs inside blame with the
 * row or file it belongs to.
 */
#include "content-check/Cells.h"
#include "engine/assets/Template.h"
#include "game/helper/GameResourceHelper.h"
#include "game/map/MapData.h"
#include "game/map/StagePanningZoomingCamera2D.h"
#include "game/quadtree/GameQuadTreeHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/table/battle/WaveTables.h"
#include "game/table/battle/ZoneTables.h"

namespace ContentCheck {
namespace {

// Screens sold as 21:9 are a little wider than that.
constexpr float widestAspect = 2.4f;
// The parts of the screen's height that the battle's controls cover.
constexpr float bottomControls = 170.f / 800;
// In a view 10 units high, the controls cover 2.125 units at the bottom and 1.125 at the top.
constexpr float topControls = 90.f / 800;
// In units of the map, unlike the two before, so it does not grow with the view.
constexpr float towerHeight = 2.5f;
// As a part of the smallest search range.
constexpr float largestCell = 0.8f;

Rect boundsOf(const MapData& map) {
    return Rect::around(map.mapBoundaryData().offset, map.mapBoundaryData().size);
}

// Castles of both sides, spawns and way points are the points that the road checks look at. Tower
// sites and healing zones are left out.
PointList<PointData> roadPointsOf(const MapData& map) {
    PointList<PointData> points;
    for (const eMapPointType type : {eMapPointType::Castle, eMapPointType::Spawn, eMapPointType::Way})
        std::ranges::copy(map.m_mapPointData.getPoints(type), std::back_inserter(points));
    return points;
}

template <class P>
bool hasId(const PointList<P>& points, int id) {
    return std::ranges::any_of(points, [id](const auto& point) { return point->id == id; });
}

// Takes away points that nothing leads to until none is left, which fails where links run in a circle.
bool hasCircle(PointList<PointData> points) {
    // The list is a copy, so erasing leaves the caller's points alone. Taking a point away drops
    // its outgoing links too, which can free the next: A to B to C empties in three rounds. With C
    // leading back to A, no point is free in the first round. A point that leads to itself counts
    // as a circle.
    while (!points.empty()) {
        const auto first = std::ranges::find_if(points, [&](const auto& point) {
            return std::ranges::none_of(points, [&](const auto& other) { return other->isNextId(point->id); });
        });
        if (first == points.end())
            return true;
        points.erase(first);
    }
    return false;
}

void checkLinks(const Place& place, const MapData& map) {
    const PointList<PointData> points = roadPointsOf(map);
    // Only links that both ends agree on are counted. If point 1 has 2 and 5 as next but only 2
    // has 1 as prev, nextCount is 1 against 2 and point 1 is reported.
    for (const auto& point : points) {
        int nextCount = 0;
        int prevCount = 0;
        for (const auto& other : points) {
            nextCount += point->isNextId(other->id) && other->isPrevId(point->id);
            prevCount += point->isPrevId(other->id) && other->isNextId(point->id);
        }
        expect(nextCount == point->getNextCount() && prevCount == point->getPrevCount(), place,
               "a link of point {0} is not mirrored", point->id);
        // The two sides must agree, so this holds both ways: our castle has no next point, and
        // each other road point, the monsters' castle included, has at least one.
        expect((point->getNextCount() == 0) == (point == map.getCastlePoint(false)), place,
               "roads must end at our castle and only there, but see point {0}", point->id);
    }
    expect(!hasCircle(points), place, "the roads run in a circle");
}

void checkRoutes(const Place& place, const MapData& map) {
    const PointList<PointData> points = roadPointsOf(map);
    // Pairs are searched in both directions, and the first hop may follow a link forwards or
    // backwards. A sound route ends at dest and starts with a neighbour of start.
    for (const auto& start : points)
        for (const auto& dest : points) {
            const auto route = map.search(start->id, dest->id, {}, {}, dest->id);
            const int hop = route.getNext();
            const bool isSound = route.peekLast() == dest->id && (start->isNextId(hop) || start->isPrevId(hop));
            // The first failure ends the check, since one broken link can cut many pairs: 20
            // points make 380. A point's route to itself is not judged.
            if (!expect(start == dest || isSound, place, "no route from point {0} to {1}", start->id, dest->id))
                return;
        }
}

void checkView(const Place& place, const MapData& map) {
    const auto field = service<Resources>().require<Template>("Map/Battlefield");
    // The orthogonal size is half the view's height. A largest size of 5 gives a view 10 high and,
    // at the widest aspect, 24 wide, so the map must be at least 24 by 10.
    const float height = 2 * field->prototype().getInChildren<PanningZoomingCamera2D>()->orthogonalSizeRange().max;
    const Rect bounds = boundsOf(map);
    expect(bounds.size().y >= height && bounds.size().x >= height * widestAspect, place,
           "the map is smaller than the camera's largest view");
    // What stays uncovered when the view rests against the map's lower or upper edge. For a view 8
    // high on a map from y 0 to 12, it runs from 1.7 up to 8.6, which is 12 less 0.9 for the
    // controls and 2.5 for the tower. The sides are not narrowed.
    const Rect clear{bounds.min + Vec2(0, height * bottomControls),
                     bounds.max - Vec2(0, height * topControls + towerHeight)};
    for (const eMapPointType type : {eMapPointType::Tower, eMapPointType::Castle})
        for (const auto& site : map.m_mapPointData.getPoints(type))
            expect(clear.contains(site->position()), place, "point {0} cannot be brought clear of the controls",
                   site->id);
}

void checkSites(const Place& place, const MapData& map) {
    // Each range in the Tower table is tried at each site, so the shortest one decides. Distance
    // is measured to way points, not to the stretches between them, so a site beside the middle of
    // a long stretch can fail.
    for (const auto& site : map.m_mapPointData.towerPointDatas)
        for (const Cell& range : cells("Tower.attackRange")) {
            const auto isInRange = [&](const auto& way) {
                return glm::distance(way->position(), site->position()) <= parseValue<float>(range.text);
            };
            expect(std::ranges::any_of(map.m_mapPointData.wayPointDatas, isInRange), place,
                   "a range of {0} does not reach the road from site {1}", range.text, site->id);
        }
    for (const auto& zone : map.m_mapPointData.healingZonePointDatas)
        expect(find<HealingZoneRow>(zone->healingZoneRowId) != nullptr, place, "{0} is not a HealingZone row",
               zone->healingZoneRowId);
}

// Reported on the rows, and naming the map, which is where the point may be missing.
void checkNamedPoints(const Place& place, int stageId, const MapPointData& points) {
    // A wave knows its stage only through its StageDifficulty row, and is passed over here when
    // that row is missing.
    for (const auto& wave : rows<WaveRow>())
        if (const auto level = find<StageDifficultyRow>(wave->stageDifficultyId());
            level && level->stageId() == stageId)
            expect(hasId(points.spawnPointDatas, wave->spawnMapPointId()), wave, "{0} has no spawn point {1}",
                   place.file, wave->spawnMapPointId());
    for (const auto& towers : rows<MonsterTowerDeployRow>())
        for (const auto& deploy : towers->e_deploy())
            expect(towers->stageId() != stageId || hasId(points.monsterTowerPointDatas, deploy.mapPointId), towers,
                   "{0} has no monster tower point {1}", place.file, deploy.mapPointId);
}

MapData loadMap(int stageId) {
    auto map = fromJson<MapData>(GameResourceHelper::loadMapData(stageId));
    map.setGameStatus();
    return map;
}

void checkQuadTree(const Place& place, const QuadTreeHelper& tree) {
    const Rect region = tree.regionRect();
    expect(region.size().x == region.size().y, place, "the quadtree's cells are not square");
    // The width alone gives the cell size, which is enough for a square region. A region 64 wide
    // with 32 leaf nodes across has cells of 2, so search ranges must be at least 2.5. The first
    // range that is too short ends the loop.
    const float cell = region.size().x / static_cast<float>(tree.leafNodeWidth());
    for (const Cell& range : cells("enemySearchRange"))
        if (!expect(cell <= largestCell * parseValue<float>(range.text), place,
                    "the quadtree's cells are too large for a search range of {0}", range.text))
            break;
    for (const auto& stage : rows<StageRow>()) {
        // Both rectangles lie along the axes, so two opposite corners inside the region mean that
        // the whole map is.
        const Rect bounds = boundsOf(loadMap(stage->id()));
        expect(region.contains(bounds.min) && region.contains(bounds.max), place,
               "the quadtree does not cover the map of stage {0}", stage->id());
    }
}

} // namespace

CONTENT_RULE(everyStageHasASoundMap) {
    for (const auto& stage : rows<StageRow>())
        blame(stage, [&] {
            const MapData map = loadMap(stage->id());
            // Before the map is loaded, only the stage's row can be named. From here on, findings
            // name the map's own file.
            const Place place(fmt::format("Map/{}.map", map.m_tileData.name));
            // The count alone would pass two castles on the same side, so each side is asked for
            // as well.
            expect(map.getPointCount(eMapPointType::Castle) == 2 && map.getCastlePoint(true) &&
                       map.getCastlePoint(false),
                   place, "a map has one castle a side");
            // The result is not used: the call demands that the tiles' template is there.
            service<Resources>().require<Template>("Map/Tile/" + map.m_tileData.name);
            checkLinks(place, map);
            checkRoutes(place, map);
            checkView(place, map);
            checkSites(place, map);
            checkNamedPoints(place, stage->id(), map.m_mapPointData);
        });
}

CONTENT_RULE(theBattlesQuadTreeFitsEveryMap) {
    for (const std::string& path : service<Resources>().list("Scene", ".xml"))
        blame(path + ".xml", [&] {
            const auto scene = service<Resources>().require<Template>(path);
            for (const auto& tree : scene->prototype().getAllInChildren<GameQuadTreeHelper>())
                // A developer scene has a subclass with a field of its own.
                if (typeid(*tree) == typeid(GameQuadTreeHelper))
                    checkQuadTree(path + ".xml", *tree);
        });
}

} // namespace ContentCheck
