#pragma once

#include "engine/core/Color.h"
#include "game/map/MapData.h"
#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/quadtree/IQuadTreeEntity.h"

namespace Engine {
class NavMeshSurface;
class RectCollider;
class TileMap;
} // namespace Engine

namespace Game {

// The stage's map: loads it, builds its navigation mesh, and answers for its points and routes.
class GameMap : public TempInstance<GameMap> {
public:
    static void describe(Fields<GameMap>& f);

    // The points and the boundary are there on return; the callback comes in a later frame, with the navigation mesh.
    void load(int stageId, std::function<void()> callback);

    Object& tile() const;
    Object& road() const { return *m_road; }
    int ourCastlePointId() const { return m_ourCastlePointId; }
    Vec3 ourCastleRallyPosition() const { return m_ourCastleRallyPosition; }
    int monsterCastlePointId() const { return m_monsterCastlePointId; }
    Vec3 cameraPosition() const { return m_mapData.getCameraPoint(); }

    const MapPointData& points() const { return m_mapData.m_mapPointData; }
    int getPointCount(eMapPointType type) const { return m_mapData.getPointCount(type); }
    std::shared_ptr<PointData> getPoint(eMapPointType type, int index) const { return m_mapData.getPoint(type, index); }
    std::shared_ptr<PointData> findPoint(int id) const { return m_mapData.findPoint(id); }
    std::shared_ptr<CastlePointData> getCastlePoint(bool isMonster) const {
        return m_mapData.getCastlePoint(isMonster);
    }

    DijkstraPathTable::Result search(int start, int dest, Vec3 startPosition, Vec3 destPosition, int destPoint) const {
        return m_mapData.search(start, dest, startPosition, destPosition, destPoint);
    }
    // Between the way points nearest to both, which must be in the quadtree.
    DijkstraPathTable::Result search(const IQuadTreeEntity& agent, Vec3 movePosition) const;
    // The first point from `id` on, itself included, where the road divides in that direction; 0 when it ends first.
    int getNextForkPointId(int id, bool isNext) const;

    void setBgColor(Color color);
    static void setZOrder(Object& transform, float z) { transform.setPosition({Vec2(transform.position()), z}); }

private:
    void setMapBoundary();
    void setCastlePointIds();
    Routine coBuildNavMesh(std::function<void()> callback);

    Ref<NavMeshSurface> m_navMeshSurface;
    Ref<Object> m_road;
    Ref<RectCollider> m_mapBoundary;
    MapData m_mapData;
    int m_ourCastlePointId = 0;
    Vec3 m_ourCastleRallyPosition;
    int m_monsterCastlePointId = 0;
    std::vector<Ref<TileMap>> m_tileMaps;
};

} // namespace Game
