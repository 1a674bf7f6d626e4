#pragma once

#include "zelnor/camera/PanningZoomingCamera.h"
#include "zelnor/value/Ranges.h"

namespace Zelnor {

// Pans over the x/z plane and zooms by its camera's field of view, without a boundary.
class PanningZoomingCamera3D : public PanningZoomingCamera {
public:
    static void describe(Fields<PanningZoomingCamera3D>& f) { f("m_fovRange", &PanningZoomingCamera3D::m_fovRange); }

protected:
    void initCamera() override;
    Vec3 getCameraRight() const override { return normalized(panTransform().right() * Vec3(1, 0, 1)); }
    Vec3 getCameraUp() const override { return normalized(panTransform().forward() * Vec3(1, 0, 1)); }
    void setZoomCamera(float offset) override;
    void smoothZoom(float& velocity, float maxSpeed, float dt) override;

private:
    fMinMax m_fovRange{10, 50};
    float m_destCameraFov = 0;
};

} // namespace Zelnor
