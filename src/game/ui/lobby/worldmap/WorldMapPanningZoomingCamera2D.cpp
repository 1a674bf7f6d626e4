/*
 * Starts the map's camera at its widest zoom and narrows how far it may travel.
 */
#include "game/ui/lobby/worldmap/WorldMapPanningZoomingCamera2D.h"

namespace Game {

REGISTER_COMPONENT(WorldMapPanningZoomingCamera2D);

void WorldMapPanningZoomingCamera2D::initialize() {
    getCamera()->orthographicSize = orthogonalSizeRange().max;
    PanningZoomingCamera2D::initialize();
}

void WorldMapPanningZoomingCamera2D::alignCameraBoundary(float minX, float minY, float maxX, float maxY) {
    const fSize half = cameraViewSize().getHalf();
    // With a half width of 5, minX 10 and an old left edge of 0, the new edge is 5.
    const fRect2D& old = boundary();
    setBoundary({std::max(old.minx, minX - half.width), std::min(old.maxx, maxX + half.width),
                 std::max(old.miny, minY - half.height), std::min(old.maxy, maxY + half.height)});
}

} // namespace Game
