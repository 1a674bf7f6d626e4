/*
 * Glides the camera's orthographic size toward a destination that zooming moves, and keeps the
 * view inside a rectangle taken from a collider. The cached view size ties these together: it
 * scales pixels to units and sets how far the centre must stay from the edges. It therefore has to
 * be renewed after the orthographic size changes, as initCamera and smoothZoom do.
 */
#include "zelnor/camera/PanningZoomingCamera2D.h"

namespace Zelnor {
namespace {

fRect2D rectAround(Vec2 centre, Vec2 size) {
    const Rect rect = Rect::around(centre, size);
    return {rect.min.x, rect.max.x, rect.min.y, rect.max.y};
}

} // namespace

REGISTER_COMPONENT(PanningZoomingCamera2D);

void PanningZoomingCamera2D::describe(Fields<PanningZoomingCamera2D>& f) {
    f("m_orthogonalSizeRange", &PanningZoomingCamera2D::m_orthogonalSizeRange);
    f("m_boundaryCollider", &PanningZoomingCamera2D::m_boundaryCollider);
}

void PanningZoomingCamera2D::onCreated() {
    // It would catch the taps that are meant for what stands on the map.
    if (m_boundaryCollider)
        m_boundaryCollider->object().setActive(false);
}

void PanningZoomingCamera2D::initCamera() {
    PanningZoomingCamera::initCamera();
    m_destOrthographicSize = getCamera()->orthographicSize;
    setBoundary();
    setCameraViewSize();
}

void PanningZoomingCamera2D::setBoundary() {
    m_boundary = rectAround(m_boundaryCollider->offset, m_boundaryCollider->size);
}

fRect2D PanningZoomingCamera2D::getCameraViewBoundary() const {
    return rectAround(destPanPosition(), {m_cameraViewSize.width, m_cameraViewSize.height});
}

void PanningZoomingCamera2D::setDestPanPosition(Vec3 position) {
    // The requested z is replaced by the rig's own, so a glide moves only in x and y.
    PanningZoomingCamera::setDestPanPosition({position.x, position.y, panPosition().z});
}

float PanningZoomingCamera2D::unitsPerPixel() const {
    // With an orthographic size of 10 the view is 20 units high, so on 1000 pixels one pixel is
    // 0.02 units.
    return m_cameraViewSize.height / static_cast<float>(getCamera()->pixelSize().y);
}

void PanningZoomingCamera2D::checkBoundary(Vec3& position) const {
    // The centre stays half a view away from each edge: for x from 0 to 100 and a view 30 wide,
    // that is 15 to 85. The upper limit is applied last and so wins when the view is too wide: at
    // 120 wide, x = 50 first becomes 60 and then 40.
    const fSize half = m_cameraViewSize.getHalf();
    position.x = std::min(std::max(position.x, m_boundary.minx + half.width), m_boundary.maxx - half.width);
    position.y = std::min(std::max(position.y, m_boundary.miny + half.height), m_boundary.maxy - half.height);
}

void PanningZoomingCamera2D::setZoomCamera(float offset) {
    // A positive offset shrinks the size, which zooms in; the setter clamps the result to the
    // range.
    setDestOrthographicSize(m_destOrthographicSize - option().zoomSpeed * offset);
}

bool PanningZoomingCamera2D::mayZoomOutTo(fSize view) const {
    return view.width <= getBoundaryWidth() && view.height <= getBoundaryHeight();
}

void PanningZoomingCamera2D::smoothZoom(float& velocity, float maxSpeed, float dt) {
    float& size = getCamera()->orthographicSize;
    const float next = glide(size, m_destOrthographicSize, velocity, option().zoomSmoothTime, maxSpeed, dt);
    // Zooming in is always allowed, or a window that was made too wide could never leave its size.
    if (next < size || mayZoomOutTo(viewSizeAt(next)))
        size = next;
    // Needed even when the step was refused, because the aspect may have changed with the window.
    setCameraViewSize();
}

} // namespace Zelnor
