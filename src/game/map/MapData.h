/*
 * Holds one stage's map data: the names of its tile and road templates, its points, its boundary
 * and a table of paths. loadInGame builds the whole object, and the query methods then pass each
 * question on to the member that holds the answer. Points come back as shared pointers to the
 * objects that MapPointData owns, so a change made through one is seen by the other holders.
 */
#pragma once

#include "engine/scene/Object.h"
#include "game/map/MapPointData.h"
#include "zelnor/ai/DijkstraPathTable.h"

namespace Game {

class GameMap;

// A stage's map document, as build-maps writes it.
class MapData {
public:
    struct TemplateData {
        static void describe(Fields<TemplateData>& f) { f("name", &TemplateData::name); }
        std::string name;
    };
    struct MapBoundaryData {
        static void describe(Fields<MapBoundaryData>& f) {
            f("offset", &MapBoundaryData::offset)("size", &MapBoundaryData::size);
        }
        Vec3 offset;
        Vec3 size;
    };

    static void describe(Fields<MapData>& f);

    // Also puts the tiles under the map. Throws when the document is missing or malformed.
    static MapData loadInGame(const GameMap& map, int stageId);

    // Each replaces the children of its parent.
    void loadTile(Object& tile) const;
    void loadRoad(Object& road) const;
    void setGameStatus();

    // Relies on the id index that MapPointData::setGameStatus fills; before that, a nonzero id is
    // logged as an error and gives null.
    std::shared_ptr<PointData> findPoint(int id) const { return m_mapPointData.findPoint(id); }
    int getPointCount(eMapPointType type) const { return m_mapPointData.getPointCount(type); }
    // Reads the document's list, not the id index, so index is a place within that type and not a
    // point id.
    std::shared_ptr<PointData> getPoint(eMapPointType type, int index) const {
        return m_mapPointData.getPoint(type, index);
    }
    std::shared_ptr<CastlePointData> getCastlePoint(bool isMonster) const;
    // Converted from the document's value on each call, so it does not depend on setGameStatus.
    Vec3 getCameraPoint() const { return m_mapPointData.cameraPoint.toVector3(); }
    const MapBoundaryData& mapBoundaryData() const { return m_mapBoundaryData; }
    DijkstraPathTable::Result search(int start, int dest, Vec3 startPosition, Vec3 destPosition, int destPoint) const {
        return m_dijkstraPathTable.search(start, dest, startPosition, destPosition, destPoint);
    }

    TemplateData m_tileData;
    TemplateData m_roadData;
    MapPointData m_mapPointData;
    MapBoundaryData m_mapBoundaryData;
    DijkstraPathTable m_dijkstraPathTable;
};

} // namespace Game
