/*
 * Restarts a bullet from the current fire point, target and tuning values, on each frame and
 * whenever onFire is called, so that a changed value shows in the arc at once.
 */
#include "game/world/developer/BulletTestScene.h"

#include "zelnor/motion/bullet/ParabolaBullet2D.h"

namespace Game {

REGISTER_COMPONENT(BulletTestScene);

void BulletTestScene::describe(Fields<BulletTestScene>& f) {
    using Self = BulletTestScene;
    f("m_firePoint", &Self::m_firePoint)("m_target", &Self::m_target)("m_bullet", &Self::m_bullet);
    f("m_moveSpeed", &Self::m_moveSpeed)("m_centerPositionNormalize", &Self::m_centerPositionNormalize);
    f("m_centerPositionNormalizeBoundaryAngle", &Self::m_centerPositionNormalizeBoundaryAngle);
    f.method("onFire", &Self::onFire);
}

// The fire point, the target and the bullet must all be set, since each is used unchecked.
void BulletTestScene::initBullet() {
    ParabolaBullet2D::ParabolaBullet2DData data;
    data.firePosition = m_firePoint->position();
    data.fireDir = m_firePoint->forward();
    data.targetPosition = m_target->position();
    // Passed beside its position, so the bullet has the object as well as the point.
    data.target = m_target;
    data.moveSpeed = m_moveSpeed;
    data.centerPositionNormalize = m_centerPositionNormalize;
    data.centerPositionNormalizeBoundaryAngle = m_centerPositionNormalizeBoundaryAngle;
    m_bullet->initialize(data);
}

} // namespace Game
