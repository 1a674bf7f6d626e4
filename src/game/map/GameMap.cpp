/*
 * Loads a stage's map, builds its navigation mesh and finds ways across it. load() fills m_mapData
 * first, because the boundary and the castle points are copied from it; the mesh is then built
 * over several frames by a routine that ends with the caller's callback. The searches read the
 * loaded data, so load() has to come before them.
 */
#include "game/map/GameMap.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/picking/Shapes.h"
#include "engine/render/world/TileMap.h"
#include "game/quadtree/GameQuadTreeHelper.h"
#include "game/settings/GameSettings.h"
#include "zelnor/common/Callback.h"

namespace Game {

REGISTER_COMPONENT(GameMap);

void GameMap::describe(Fields<GameMap>& f) {
    f("m_navMeshSurface", &GameMap::m_navMeshSurface)("m_road", &GameMap::m_road);
    f("m_mapBoundary", &GameMap::m_mapBoundary);
}

void GameMap::load(int stageId, std::function<void()> callback) {
    m_mapData = MapData::loadInGame(*this, stageId);
    m_tileMaps = tile().getAllInChildren<TileMap>();
    // Loading has just destroyed the earlier children of tile(), which may still be found there
    // for a while. Dropping them keeps setBgColor() to the tiles that stay.
    std::erase_if(m_tileMaps, [](const Ref<TileMap>& tiles) { return tiles->object().isDoomed(); });
    setMapBoundary();
    setCastlePointIds();
    startRoutine(coBuildNavMesh(std::move(callback)));
}

Object& GameMap::tile() const {
    return m_navMeshSurface->object();
}

void GameMap::setMapBoundary() {
    m_mapBoundary->offset = m_mapData.mapBoundaryData().offset;
    m_mapBoundary->size = m_mapData.mapBoundaryData().size;
}

void GameMap::setCastlePointIds() {
    for (const auto& castle : m_mapData.m_mapPointData.castlePointDatas) {
        (castle->isMonster ? m_monsterCastlePointId : m_ourCastlePointId) = castle->id;
        if (!castle->isMonster)
            m_ourCastleRallyPosition = castle->rallyPosition();
    }
}

Routine GameMap::coBuildNavMesh(std::function<void()> callback) {
    // The surface is authored turned the other way, so this lays the grid in the world's x/y plane.
    for (const Ref<Object>& grid : tile().children())
        grid->setLocalEulerAngles({90, 0, 0});

    const RoutineHandle build = m_navMeshSurface->buildAsync();
    // Waits a frame at a time, so the game goes on while the mesh is built.
    while (build.isRunning())
        co_await nextFrame();

    // setZOrder() moves the objects in z, so it waits until the surface has been built from them.
    const auto& zOrder = GameSettings::instance()->entityZOrder();
    for (const Ref<Object>& grid : tile().children())
        setZOrder(*grid, zOrder.tile);
    setZOrder(road(), zOrder.road);
    callIfSet(callback);
}

DijkstraPathTable::Result GameMap::search(const IQuadTreeEntity& agent, Vec3 movePosition) const {
    const auto quadTree = GameQuadTreeHelper::getInstance();
    const int start = quadTree->searchClosestWayPointId(agent);
    const int dest = quadTree->searchClosestWayPointId(movePosition);
    // The way points are only the nearest ones, so the exact positions at both ends go along with
    // their ids.
    return search(start, dest, agent.position(), movePosition, dest);
}

int GameMap::getNextForkPointId(int id, bool isNext) const {
    // A point that is passed has fewer than two ways on, so getRandId() has no real choice to
    // make. If 1 leads only to 2, and 2 to both 3 and 4, the answer from 1 is 2. The walk relies
    // on the road dividing or ending somewhere.
    for (auto point = findPoint(id); point; point = findPoint(point->getRandId(isNext)))
        if (point->getCount(isNext) >= 2)
            return point->id;
    return 0;
}

void GameMap::setBgColor(Color color) {
    for (const Ref<TileMap>& tiles : m_tileMaps)
        tiles->color = color;
}

} // namespace Game
