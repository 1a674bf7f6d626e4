/*
 * Registers the map editing components and lists their fields for the engine under fixed names.
 * The data sits in the structs of the header; the functions here only pair each name with a
 * member. A new field has to be added to its struct's describe function as well, or it stays
 * unknown to whatever walks the fields.
 */
#include "game/map/MapEditor.h"

namespace Game {

// MapEditorPoint and MapEditorLinkPoint are not registered, as they serve only as bases for the
// concrete kinds below.
REGISTER_COMPONENT(MapEditor);
REGISTER_COMPONENT(MapEditorPointSystem);
REGISTER_COMPONENT(MapPoints);
REGISTER_COMPONENT(MapEditorRoadBoundary);
REGISTER_COMPONENT(MapEditorCastlePoint);
REGISTER_COMPONENT(MapEditorSpawnPoint);
REGISTER_COMPONENT(MapEditorWayPoint);
REGISTER_COMPONENT(MapEditorTowerPoint);
REGISTER_COMPONENT(MapEditorMonsterTowerPoint);
REGISTER_COMPONENT(MapEditorMinePoint);
REGISTER_COMPONENT(MapEditorHealingZonePoint);
REGISTER_COMPONENT(MapEditorObstaclePoint);

// Lists the fields that link points add; m_id is described by MapEditorPoint.
void MapEditorLinkPoint::describe(Fields<MapEditorLinkPoint>& f) {
    f("m_spriteRenderer", &MapEditorLinkPoint::m_spriteRenderer);
    f("m_nextIds", &MapEditorLinkPoint::m_nextIds);
    f("m_prevIds", &MapEditorLinkPoint::m_prevIds);
    f("m_leftRoadBoundary", &MapEditorLinkPoint::m_leftRoadBoundary);
    f("m_rightRoadBoundary", &MapEditorLinkPoint::m_rightRoadBoundary);
}

// Covers just what a castle has beyond a link point, so a field added for both belongs in
// MapEditorLinkPoint::describe.
void MapEditorCastlePoint::describe(Fields<MapEditorCastlePoint>& f) {
    f("m_isMonster", &MapEditorCastlePoint::m_isMonster);
    f("m_ourCastleSprite", &MapEditorCastlePoint::m_ourCastleSprite);
    f("m_monsterCastleSprite", &MapEditorCastlePoint::m_monsterCastleSprite);
    f("m_rallyPoint", &MapEditorCastlePoint::m_rallyPoint);
}

void MapEditorPointSystem::describe(Fields<MapEditorPointSystem>& f) {
    f("m_roadWidth", &MapEditorPointSystem::m_roadWidth);
    f("m_mapPointsList", &MapEditorPointSystem::m_mapPointsList);
    f("m_mapBoundary", &MapEditorPointSystem::m_mapBoundary);
    f("m_cameraPoint", &MapEditorPointSystem::m_cameraPoint);
}

void MapEditor::describe(Fields<MapEditor>& f) {
    f("m_tile", &MapEditor::m_tile);
    f("m_road", &MapEditor::m_road);
    f("m_mapPointSystem", &MapEditor::m_mapPointSystem);
}

} // namespace Game
