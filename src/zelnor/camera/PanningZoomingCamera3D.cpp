/*
 * Zooms by gliding the camera's field of view toward a destination kept within m_fovRange, where a
 * positive offset narrows the angle.
 */
#include "zelnor/camera/PanningZoomingCamera3D.h"

namespace Zelnor {

REGISTER_COMPONENT(PanningZoomingCamera3D);

void PanningZoomingCamera3D::initCamera() {
    PanningZoomingCamera::initCamera();
    // Starting from the camera's present angle means that nothing glides before the first zoom.
    m_destCameraFov = getCamera()->fieldOfView();
}

void PanningZoomingCamera3D::setZoomCamera(float offset) {
    m_destCameraFov = m_fovRange.clamp(m_destCameraFov - option().zoomSpeed * offset);
}

void PanningZoomingCamera3D::smoothZoom(float& velocity, float maxSpeed, float dt) {
    Camera& camera = *getCamera();
    camera.setFieldOfView(
        glide(camera.fieldOfView(), m_destCameraFov, velocity, option().zoomSmoothTime, maxSpeed, dt));
}

} // namespace Zelnor
