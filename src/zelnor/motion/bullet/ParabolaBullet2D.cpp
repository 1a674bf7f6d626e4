#include "zelnor/motion/bullet/ParabolaBullet2D.h"

#include "zelnor/time/TimeHelper.h"
#include "zelnor/value/MathHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(ParabolaBullet2D);
REGISTER_COMPONENT(Arrow2D);
REGISTER_COMPONENT(Axe2D);

void ParabolaBullet2D::initialize(const BulletData& data) {
    const auto* arc = dynamic_cast<const ParabolaBullet2DData*>(&data);
    if (!arc)
        fail("bullet {} needs a ParabolaBullet2DData", object().name());
    Bullet2D::initialize(data);
    m_centerPositionNormalize = arc->centerPositionNormalize;
    const Vec3 targetDir = getTargetDir();
    checkFireFlipX(targetDir.x);
    adjustCenterPositionNormalize(arc->centerPositionNormalizeBoundaryAngle, targetDir);
}

void ParabolaBullet2D::checkFireFlipX(float targetDirX) {
    if (m_fireDir.x * targetDirX < 0)
        flipFireDirX();
}

void ParabolaBullet2D::adjustCenterPositionNormalize(float centerPositionNormalizeBoundaryAngle, Vec3 targetDir) {
    for (const float vertical : {-1.f, 1.f}) {
        const float cosine = targetDir == Vec3(0) ? 1 : std::clamp(targetDir.y * vertical, -1.f, 1.f);
        if (const float angle = glm::degrees(std::acos(cosine)); angle <= centerPositionNormalizeBoundaryAngle) {
            m_centerPositionNormalize = angle / 90;
            return;
        }
    }
}

void ParabolaBullet2D::run() {
    Bullet2D::run();
    fly(coRun());
}

Routine ParabolaBullet2D::coRun() {
    const Vec3 center = getBezierCenterPosition(getTargetDistance());
    const float duration = flightTime();
    Vec3 dest = m_targetPosition;
    for (float elapsed = 0; elapsed < duration;) {
        const float dt = TimeHelper::deltaTime();
        elapsed += dt;
        if (m_target)
            dest = m_target->position();
        const float t = elapsed / duration;
        const Vec3 position = MathHelper::bezierCurve(t, m_firePosition, center, dest);
        object().setPosition(position);
        updateRun(dt, t, position);
        co_await nextFrame();
    }
}

void Arrow2D::run() {
    m_isFirst = true;
    ParabolaBullet2D::run();
}

void Arrow2D::updateRun(float /*dt*/, float /*t*/, Vec3 p) {
    setForward(std::exchange(m_isFirst, false) ? m_fireDir : p - m_prevPosition);
    m_prevPosition = p;
}

void Axe2D::run() {
    m_sprite->setLocalEulerAngles(Vec3(0));
    ParabolaBullet2D::run();
}

void Axe2D::updateRun(float dt, float /*t*/, Vec3 /*p*/) {
    m_eulerZ -= m_rotationSpeed * dt;
    if (m_eulerZ < -360)
        m_eulerZ += 360;
    m_sprite->setLocalEulerAngles({0, 0, m_eulerZ});
}

} // namespace Zelnor
