#pragma once

#include "zelnor/camera/PanningZoomingCamera2D.h"

namespace Game {
using namespace Zelnor;

// The world map's camera. It starts zoomed out.
class WorldMapPanningZoomingCamera2D : public PanningZoomingCamera2D {
public:
    void initialize() override;
    // Narrows the boundary so that the centre of the present view can travel that far and no farther.
    void alignCameraBoundary(float minX, float minY, float maxX, float maxY);
};

} // namespace Game
