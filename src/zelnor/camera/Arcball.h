#pragma once

#include "engine/scene/Object.h"
#include "zelnor/value/Ranges.h"

namespace Zelnor {

// On a camera's object: a drag turns it, or orbits it around its parent, and a pinch changes its distance.
class Arcball : public Component {
public:
    NESTED_ENUM(eRotation, Self, Parent);

    struct Option {
        static void describe(Fields<Option>& f);

        float rotationSensitivity = 4;
        float rotationDampening = 10;
        float zoomSensitvity = 2;
        float zoomDampening = 6;
    };
    struct Freeze {
        static void describe(Fields<Freeze>& f) {
            f("isVertical", &Freeze::isVertical)("isHorizonal", &Freeze::isHorizonal);
        }

        bool isVertical = false;
        bool isHorizonal = false;
    };

    static void describe(Fields<Arcball>& f);

    void initialize();
    // Both face away from the target: the first at once, the second gradually.
    void setRotation(const Object& target);
    void toRotation(const Object& target);

    bool isPause() const { return m_isPause; }
    void setIsPause(bool isPause) { m_isPause = isPause; }

    void onLateFrame() override;

private:
    Object& rotated() const { return m_rotation == eRotation::Parent ? *object().parent() : object(); }
    Quat destRotation() const { return fromEuler({m_euler.y, m_euler.x, 0}); }
    void updateTouches(float dt);
    void turnBy(Vec2 degrees);

    eRotation m_rotation = eRotation::Parent;
    Option m_option;
    Freeze m_freeze;
    bool m_isEnableZoom = true;
    float m_defaultCameraDistance = 2;
    fMinMax m_zoomBound{1.5f, 3};
    fMinMax m_eulerBound{-70, 70};
    // Yaw and pitch.
    Vec2 m_euler;
    float m_cameraDistance = 2;
    int m_touchFingerId = -1;
    bool m_isPause = false;
};

} // namespace Zelnor
