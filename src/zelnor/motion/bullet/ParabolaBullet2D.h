#pragma once

#include "zelnor/motion/bullet/Bullet.h"

namespace Zelnor {

// Leaves along the fire direction and curves to its target, which it follows. The flight time is fixed at launch.
class ParabolaBullet2D : public Bullet2D {
public:
    struct ParabolaBullet2DData : BulletData {
        // How far along the fire direction the curve's control point lies, in launch distances.
        float centerPositionNormalize = 0.5f;
        // Within this angle of the vertical, the steeper the shot the flatter its curve.
        float centerPositionNormalizeBoundaryAngle = 45;
    };

    // Throws unless `data` is a ParabolaBullet2DData.
    void initialize(const BulletData& data) override;
    void run() override;

    Vec3 getBezierCenterPosition(float targetDistance) const {
        return m_firePosition + m_fireDir * targetDistance * m_centerPositionNormalize;
    }

protected:
    // After each step to `p`. `t` is the part of the flight time that has passed, and can exceed 1.
    virtual void updateRun(float /*dt*/, float /*t*/, Vec3 /*p*/) {}

private:
    void checkFireFlipX(float targetDirX);
    void adjustCenterPositionNormalize(float centerPositionNormalizeBoundaryAngle, Vec3 targetDir);
    Routine coRun();

    float m_centerPositionNormalize = 0;
};

// Points the way it flies.
class Arrow2D : public ParabolaBullet2D {
public:
    void run() override;

protected:
    void updateRun(float dt, float t, Vec3 p) override;

private:
    bool m_isFirst = true;
    Vec3 m_prevPosition;
};

// Spins its picture clockwise.
class Axe2D : public ParabolaBullet2D {
public:
    static void describe(Fields<Axe2D>& f) {
        f("m_sprite", &Axe2D::m_sprite)("m_rotationSpeed", &Axe2D::m_rotationSpeed);
    }

    void run() override;

protected:
    void updateRun(float dt, float t, Vec3 p) override;

private:
    Ref<Object> m_sprite;
    // Degrees a second.
    float m_rotationSpeed = 700;
    float m_eulerZ = 0;
};

} // namespace Zelnor
