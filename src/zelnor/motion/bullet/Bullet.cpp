#include "zelnor/motion/bullet/Bullet.h"

#include "zelnor/motion/MoveHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(Bullet3D);
REGISTER_COMPONENT(Tentacle2D);

void Bullet::initialize(const BulletData& data) {
    m_firePosition = data.firePosition;
    m_fireDir = data.fireDir;
    m_targetPosition = data.targetPosition;
    m_target = data.target;
    m_moveSpeed = data.moveSpeed;
    m_damageData = data.damageData;
}

void Bullet::setDamage() {
    const auto damageData = m_damageData;
    if (!damageData)
        fail("bullet {} has no damage record", object().name());
    damageData->setDamage(object().position());
}

void Bullet::fly(Routine flight) {
    m_flight.stop();
    m_flight = startRoutine(coFlyAndHit(std::move(flight)));
}

Routine Bullet::coFlyAndHit(Routine flight) {
    co_await flight;
    // A hit that fails must not leave the bullet hanging in the air.
    guarded("a hit", [this] { setDamage(); });
    m_damageData.reset();
    Dispose();
}

void Bullet2D::initialize(const BulletData& data) {
    Bullet::initialize(data);
    setFireDirNormalize();
}

void Bullet2D::setForward(Vec3 forward) {
    if (normalized(Vec2(forward)) != Vec2(0))
        MathHelper::setForward2D(object(), forward);
}

void Bullet3D::setForward(Vec3 forward) {
    MoveHelper::setForward(object(), forward);
}

void Tentacle2D::run() {
    object().setPosition(m_targetPosition);
    setDamage();
}

} // namespace Zelnor
