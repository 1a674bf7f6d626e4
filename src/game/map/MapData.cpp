/*
 * Holds a stage's map as read from JSON and puts its tiles into the scene. loadInGame() parses the
 * text, replaces the children of the map's tile object, and then passes setGameStatus() on to the
 * points and the path table. It does not place the road, which has a loader of its own built on
 * the same helper.
 */
#include "game/map/MapData.h"

#include "engine/assets/Template.h"
#include "game/helper/GameResourceHelper.h"
#include "game/map/GameMap.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {
namespace {

bool replaceChildren(Object& parent, const std::string& path) {
    // The old children go before the template is looked up, so a failed load leaves the parent
    // empty rather than showing the previous map.
    GraphicHelper::destroyAllChilds(parent);
    const Asset<Template> original = service<Resources>().find<Template>(path);
    if (original)
        GraphicHelper::setParent(parent, original->instantiate());
    return original != nullptr;
}

} // namespace

void MapData::describe(Fields<MapData>& f) {
    // fromJson() fills the fields by these names, so they have to match the keys in the map files.
    f("m_tileData", &MapData::m_tileData)("m_roadData", &MapData::m_roadData);
    f("m_mapPointData", &MapData::m_mapPointData)("m_mapBoundaryData", &MapData::m_mapBoundaryData);
    f("m_dijkstraPathTable", &MapData::m_dijkstraPathTable);
}

MapData MapData::loadInGame(const GameMap& map, int stageId) {
    auto data = fromJson<MapData>(GameResourceHelper::loadMapData(stageId));
    data.loadTile(map.tile());
    data.setGameStatus();
    return data;
}

void MapData::loadTile(Object& tile) const {
    if (const std::string path = "Map/Tile/" + m_tileData.name; !replaceChildren(tile, path))
        Logx::warn("Failed load tile {0}", path);
}

void MapData::loadRoad(Object& road) const {
    if (const std::string path = "Map/Road/" + m_roadData.name; !replaceChildren(road, path))
        Logx::warn("Failed load road {0}", path);
}

void MapData::setGameStatus() {
    m_mapPointData.setGameStatus();
    m_dijkstraPathTable.setGameStatus();
}

// Answers the first castle of that side, or null when the map has none, so callers must check.
std::shared_ptr<CastlePointData> MapData::getCastlePoint(bool isMonster) const {
    for (const auto& castle : m_mapPointData.castlePointDatas)
        if (castle->isMonster == isMonster)
            return castle;
    return nullptr;
}

} // namespace Game
