#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Zelnor {
using namespace Engine;

// A camera rig that the player drags and pinches, and that glides in unscaled time to wherever the code sends it.
class PanningZoomingCamera : public Component {
public:
    // The bits of enableMode.
    enum class eMode { Panning = 1, Zooming = 2 };

    struct Option {
        static void describe(Fields<Option>& f);

        // Multiplies a drag. With 1 the ground stays under the pointer of a 2D camera.
        Vec2 panSpeed{40, 80};
        float panSmoothTime = 0.15f;
        float panSmoothMaxSpeed = 100;
        // For each pixel of a pinch.
        float zoomSpeed = 30;
        float zoomSmoothTime = 0.15f;
        float zoomMaxSpeed = 100;
    };

    static void describe(Fields<PanningZoomingCamera>& f);

    virtual void initialize();
    virtual void setPosition(Vec3 position);
    virtual void setDestPanPosition(Vec3 position);

    const Option& option() const { return m_option; }
    void setOption(const Option& option) { m_option = option; }
    Ref<Camera> getCamera() const { return m_camera; }
    Object& panTransform() const { return *m_panTransform; }
    Vec3 panPosition() const { return m_panTransform->position(); }
    Vec3 boundaryCheckedDestPanPosition() const { return m_boundaryCheckedDestPanPosition; }
    int enableMode() const { return m_enableMode; }
    void setEnableMode(int modes) { m_enableMode = modes; }
    // While paused it ignores the player, but still glides.
    bool isPause() const { return m_isPause; }
    void setIsPause(bool isPause) { m_isPause = isPause; }
    static bool isPointerOverUI();

    void onFrame() override;

protected:
    virtual void initCamera() { m_destPanPosition = panPosition(); }
    virtual Vec3 getCameraRight() const { return m_panTransform->right(); }
    virtual Vec3 getCameraUp() const { return m_panTransform->up(); }
    virtual float unitsPerPixel() const { return 1; }
    // Hooks for a camera that has a boundary or can zoom.
    virtual void checkBoundary(Vec3& /*position*/) const {}
    virtual void setZoomCamera(float /*offset*/) {}
    virtual void smoothZoom(float& /*velocity*/, float /*maxSpeed*/, float /*dt*/) {}

    // smoothDamp with a limit on its speed.
    template <class T>
    static T glide(T current, T target, T& velocity, float smoothTime, float maxSpeed, float dt) {
        return smoothDamp(current, moveTowards(current, target, maxSpeed * smoothTime), velocity, smoothTime, dt);
    }

    Vec3 destPanPosition() const { return m_destPanPosition; }

private:
    static constexpr int noFinger = -1;

    bool isEnabledMode(eMode mode) const { return (m_enableMode & static_cast<int>(mode)) != 0; }
    void updatePanning();
    void panTo(Vec2 screenPosition);
    Routine coSmooth();

    int m_enableMode = 3;
    Option m_mouseOption;
    Option m_touchOption;
    Ref<Object> m_panTransform;
    Ref<Camera> m_camera;
    int m_panFingerId = noFinger;
    Vec2 m_lastPanPosition;
    Vec3 m_destPanPosition;
    Vec3 m_boundaryCheckedDestPanPosition;
    Option m_option;
    bool m_isPause = false;
    RoutineHandle m_coSmooth;
};

} // namespace Zelnor
