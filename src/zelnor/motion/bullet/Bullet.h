#pragma once

#include "zelnor/pool/PoolObject.h"

namespace Zelnor {

// What one shot does where it lands. The game derives from it, as BulletLauncher::DamageData.
struct BulletDamageData {
    virtual ~BulletDamageData() = default;
    virtual void setDamage(Vec3 /*bulletPosition*/) {}
};

// A pooled projectile: initialized, run, and back in its pool after its hit.
class Bullet : public PoolObject {
public:
    struct BulletData {
        virtual ~BulletData() = default;

        Vec3 firePosition;
        Vec3 fireDir;
        Vec3 targetPosition;
        // For the kinds that follow it; may be null.
        Ref<Object> target;
        // World units a second. Unless it is above 0 the bullet hits at once.
        float moveSpeed = 0;
        std::shared_ptr<BulletDamageData> damageData;
    };

    virtual void initialize(const BulletData& data);
    virtual void run() { object().setPosition(m_firePosition); }
    virtual void setForward(Vec3 /*forward*/) {}

    // Hits where the bullet is now. Throws without a damage record.
    void setDamage();

    Vec3 firePosition() const { return m_firePosition; }
    Vec3 fireDir() const { return m_fireDir; }
    Vec3 targetPosition() const { return m_targetPosition; }
    Ref<Object> target() const { return m_target; }
    float moveSpeed() const { return m_moveSpeed; }
    float getTargetDistance() const { return glm::distance(m_firePosition, m_targetPosition); }
    Vec3 getTargetDir() const { return normalized(m_targetPosition - m_firePosition); }

protected:
    float flightTime() const { return m_moveSpeed > 0 ? getTargetDistance() / m_moveSpeed : 0; }
    // Runs `flight` in place of any earlier one, then hits and returns to the pool.
    void fly(Routine flight);

    Vec3 m_firePosition;
    Vec3 m_fireDir;
    Vec3 m_targetPosition;
    Ref<Object> m_target;
    float m_moveSpeed = 0;
    std::shared_ptr<BulletDamageData> m_damageData;

private:
    Routine coFlyAndHit(Routine flight);

    RoutineHandle m_flight;
};

// Flies in the x/y plane, and its picture points along +x.
class Bullet2D : public Bullet {
public:
    void initialize(const BulletData& data) override;
    // Without a direction, as while the game is paused, it keeps its facing.
    void setForward(Vec3 forward) override;

protected:
    void setFireDirNormalize() { m_fireDir = Vec3(normalized(Vec2(m_fireDir)), 0); }
    void flipFireDirX() { m_fireDir.x = -m_fireDir.x; }
};

// Its model points along +z.
class Bullet3D : public Bullet {
public:
    void setForward(Vec3 forward) override;
};

// Appears at the target and hits at once. A subclass decides when it returns to its pool.
class Tentacle2D : public Bullet2D {
public:
    void run() override;
};

} // namespace Zelnor
