#pragma once

#include "zelnor/camera/PanningZoomingCamera2D.h"

namespace Game {
using namespace Zelnor;

// The world map's camera. It starts zoomed out, and may be as wide as the boundary or wider.
class WorldMapPanningZoomingCamera2D : public PanningZoomingCamera2D {
public:
    void initialize() override;
    // Narrows the boundary so that the centre of the present view can travel that far and no farther.
    void alignCameraBoundary(float minX, float minY, float maxX, float maxY);

protected:
    // Back out to the view it started with, which on a wide screen is wider than the boundary: it then keeps to the
    // boundary's right and top edges, as it did at the start.
    bool mayZoomOutTo(fSize /*view*/) const override { return true; }
};

} // namespace Game
