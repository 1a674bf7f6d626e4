#pragma once

#include "zelnor/motion/bullet/Bullet.h"

namespace Zelnor {

// On a unit's model: where its shots start and which bullet they are. The game derives one launcher for each kind.
class BulletLauncher : public Component {
public:
    using DamageData = BulletDamageData;

    static void describe(Fields<BulletLauncher>& f);
    static void fire(const Bullet::BulletData& data, Bullet& bullet);

    virtual void initialize(int bulletId, int bulletModelIndex);
    // An override takes the bullet from its pool, and launches it with BulletLauncher::fire(data, bullet).
    virtual void fire(std::shared_ptr<DamageData> /*damageData*/, int /*bulletId*/) {}

    // Its forward axis (+z) is the fire direction.
    Ref<Object> firePoint() const { return m_firePoint; }
    int bulletId() const { return m_bulletId; }
    int bulletModelIndex() const { return m_bulletModelIndex; }

protected:
    Ref<Object> m_firePoint;
    int m_bulletId = 0;
    int m_bulletModelIndex = 0;
};

// Has the two settings of a ParabolaBullet2DData.
class ParabolaBulletLauncher : public BulletLauncher {
public:
    static void describe(Fields<ParabolaBulletLauncher>& f);

    float centerPositionNormalize() const { return m_centerPositionNormalize; }
    float centerPositionNormalizeBoundaryAngle() const { return m_centerPositionNormalizeBoundaryAngle; }

private:
    float m_centerPositionNormalize = 0.5f;
    float m_centerPositionNormalizeBoundaryAngle = 45;
};

class ParabolaBulletLauncher2D : public ParabolaBulletLauncher {};
class PistolBulletLauncher : public BulletLauncher {};
class PistolBulletLauncher2D : public PistolBulletLauncher {};
class TentacleBulletLauncher : public BulletLauncher {};
class TentacleBulletLauncher2D : public TentacleBulletLauncher {};

} // namespace Zelnor
