/*
 * Models a map as scene components: MapEditor refers to the tile object, the road object and the
 * point system, and the point system refers to the groups of points, the boundary and the camera
 * point. Each point carries an id, and points on the road add their links and two edge markers.
 * The kinds of point are separate types even where they add no field, so that the component type
 * alone tells them apart. Positions are not stored in the points, as they come from the scene
 * objects that own the components.
 */
#pragma once

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/picking/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

// Components that hold a map's points as objects of a scene, for editing. The game reads MapData instead.
namespace Game {
using namespace Engine;

// An id of 0 means not yet assigned: MapPointData::setGameStatus rejects a point that has it.
struct MapEditorPoint : Component {
    static void describe(Fields<MapEditorPoint>& f) { f("m_id", &MapEditorPoint::m_id); }

    int m_id = 0;
};

// Marks an edge of the road with its object's position.
struct MapEditorRoadBoundary : Component {};

// Links are kept as ids in both directions, so a change to one point's next list calls for the
// matching change in the other point's previous list.
struct MapEditorLinkPoint : MapEditorPoint {
    static void describe(Fields<MapEditorLinkPoint>& f);

    Ref<SpriteRenderer> m_spriteRenderer;
    std::vector<int> m_nextIds;
    std::vector<int> m_prevIds;
    Ref<MapEditorRoadBoundary> m_leftRoadBoundary;
    Ref<MapEditorRoadBoundary> m_rightRoadBoundary;
};

struct MapEditorCastlePoint : MapEditorLinkPoint {
    static void describe(Fields<MapEditorCastlePoint>& f);

    bool m_isMonster = false;
    Asset<Sprite> m_ourCastleSprite;
    Asset<Sprite> m_monsterCastleSprite;
    Ref<Object> m_rallyPoint;
};

struct MapEditorSpawnPoint : MapEditorLinkPoint {};
struct MapEditorWayPoint : MapEditorLinkPoint {};
struct MapEditorTowerPoint : MapEditorPoint {};
struct MapEditorMonsterTowerPoint : MapEditorPoint {};
struct MapEditorMinePoint : MapEditorPoint {};

struct MapEditorHealingZonePoint : MapEditorPoint {
    static void describe(Fields<MapEditorHealingZonePoint>& f) {
        f("m_healingZoneRowId", &MapEditorHealingZonePoint::m_healingZoneRowId);
    }

    int m_healingZoneRowId = 0;
};

// Keeps no copy of the box: rotation is read from and written to the scene object, while centre
// and size go to the NavMeshObstacle. m_obstacle has to be set before centre or size is used,
// since it is dereferenced without a check.
struct MapEditorObstaclePoint : MapEditorPoint {
    static void describe(Fields<MapEditorObstaclePoint>& f) { f("m_obstacle", &MapEditorObstaclePoint::m_obstacle); }

    Vec3 euler() const { return object().localEulerAngles(); }
    void setEuler(Vec3 euler) { object().setLocalEulerAngles(euler); }
    Vec2 center() const { return m_obstacle->center(); }
    void setCenter(Vec2 center) { m_obstacle->setCenter(center); }
    Vec2 size() const { return m_obstacle->size(); }
    void setSize(Vec2 size) { m_obstacle->setSize(size); }

    Ref<NavMeshObstacle> m_obstacle;
};

// Marks the parent of a group of points.
struct MapPoints : Component {};

struct MapEditorPointSystem : Component {
    static void describe(Fields<MapEditorPointSystem>& f);

    float m_roadWidth = 1;
    std::vector<Ref<MapPoints>> m_mapPointsList;
    Ref<RectCollider> m_mapBoundary;
    Ref<Object> m_cameraPoint;
};

struct MapEditor : Component {
    static void describe(Fields<MapEditor>& f);

    Ref<Object> m_tile;
    Ref<Object> m_road;
    Ref<MapEditorPointSystem> m_mapPointSystem;
};

} // namespace Game
