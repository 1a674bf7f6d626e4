/*
 * Pans and zooms a camera rig from touches and the wheel. onFrame() reads the input and sets
 * destinations, and the coSmooth() routine brings the camera to them frame by frame. A drag is the
 * exception: panTo() shifts the rig and its destination together. Both paths pass positions
 * through checkBoundary() before the rig is moved.
 */
#include "zelnor/camera/PanningZoomingCamera.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(PanningZoomingCamera);

void PanningZoomingCamera::Option::describe(Fields<Option>& f) {
    f("panSpeed", &Option::panSpeed)("panSmoothTime", &Option::panSmoothTime);
    f("panSmoothMaxSpeed", &Option::panSmoothMaxSpeed)("zoomSpeed", &Option::zoomSpeed);
    f("zoomSmoothTime", &Option::zoomSmoothTime)("zoomMaxSpeed", &Option::zoomMaxSpeed);
}

void PanningZoomingCamera::describe(Fields<PanningZoomingCamera>& f) {
    using Self = PanningZoomingCamera;
    f("m_enableMode", &Self::m_enableMode)("m_mouseOption", &Self::m_mouseOption);
    f("m_touchOption", &Self::m_touchOption)("m_panTransform", &Self::m_panTransform)("m_camera", &Self::m_camera);
}

void PanningZoomingCamera::initialize() {
    m_option = m_touchOption;
    initCamera();
    // Guards against a second initialize(), which would otherwise leave two loops moving the same
    // rig.
    if (!m_coSmooth.isRunning())
        m_coSmooth = startRoutine(coSmooth());
}

void PanningZoomingCamera::setPosition(Vec3 position) {
    setDestPanPosition(position);
    m_panTransform->setPosition(m_boundaryCheckedDestPanPosition);
}

void PanningZoomingCamera::setDestPanPosition(Vec3 position) {
    // Keeps the position as asked beside a bounded copy; setPosition() places the rig at the copy.
    m_destPanPosition = m_boundaryCheckedDestPanPosition = position;
    checkBoundary(m_boundaryCheckedDestPanPosition);
}

bool PanningZoomingCamera::isPointerOverUI() {
    return GraphicHelper::isPointerOverUI(service<Input>().pointerPosition());
}

void PanningZoomingCamera::onFrame() {
    const Input& input = service<Input>();
    // Input is ignored unless the routine runs, since nothing else here would carry out the
    // smoothing.
    const bool isListening = m_camera && !m_isPause && m_coSmooth.isRunning();
    if (isListening && isEnabledMode(eMode::Panning) && input.touches().size() == 1)
        updatePanning();
    else
        m_panFingerId = noFinger;

    if (!isListening || !isEnabledMode(eMode::Zooming) || input.pinch() == 0)
        return;
    // A pinch value with fewer than two touches is taken as the wheel, which the UI can block.
    // With two touches the UI is not asked, and three or more do nothing.
    const bool isWheel = input.touches().size() < 2;
    if (isWheel ? !isPointerOverUI() : input.touches().size() == 2)
        setZoomCamera(input.pinch());
}

void PanningZoomingCamera::updatePanning() {
    const Touch& touch = service<Input>().touches().front();
    if (touch.phase == Touch::Phase::Began) {
        // A touch that starts on the UI stays ignored even after it slides off.
        m_panFingerId = isPointerOverUI() ? noFinger : touch.id;
        m_lastPanPosition = touch.position;
    } else if (touch.phase == Touch::Phase::Moved && touch.id == m_panFingerId && !isPointerOverUI()) {
        // Moves over the UI are skipped without updating m_lastPanPosition, so the next one off it
        // covers the whole distance.
        panTo(touch.position);
    }
}

void PanningZoomingCamera::panTo(Vec2 screenPosition) {
    // Old minus new: a finger going from 100 to 130 gives -30, so the rig moves against the drag
    // and the ground follows the finger.
    const Vec2 pixels = std::exchange(m_lastPanPosition, screenPosition) - screenPosition;
    const Vec2 drag = pixels * m_option.panSpeed * unitsPerPixel();
    // Bounded before `before` is taken, so that the rig's shift holds the drag alone and not the
    // correction of a destination set outside the bounds.
    checkBoundary(m_destPanPosition);
    const Vec3 before = m_destPanPosition;
    m_destPanPosition += getCameraRight() * drag.x + getCameraUp() * drag.y;
    checkBoundary(m_destPanPosition);
    // The rig goes along at once: gliding after the pointer would let the ground slip.
    m_panTransform->setPosition(panPosition() + m_destPanPosition - before);
}

Routine PanningZoomingCamera::coSmooth() {
    // Both velocities live across the loop's waits, so that smoothing carries on from the previous
    // frame's speed.
    float zoomVelocity = 0;
    Vec3 panVelocity;
    for (;;) {
        co_await nextFrame();
        // Unscaled time keeps the camera responsive when game time is slowed or stopped.
        const float dt = service<Clock>().unscaledDeltaTime();
        smoothZoom(zoomVelocity, m_option.zoomMaxSpeed, dt);
        Vec3 position = glide(panPosition(), m_destPanPosition, panVelocity, m_option.panSmoothTime,
                              m_option.panSmoothMaxSpeed, dt);
        // Needed even for a finished glide, as setDestPanPosition() leaves m_destPanPosition
        // unbounded.
        checkBoundary(position);
        m_panTransform->setPosition(position);
    }
}

} // namespace Zelnor
