#include "zelnor/motion/bullet/BulletLauncher.h"

namespace Zelnor {

void BulletLauncher::describe(Fields<BulletLauncher>& f) {
    f("m_firePoint", &BulletLauncher::m_firePoint)("m_bulletId", &BulletLauncher::m_bulletId);
    f("m_bulletModelIndex", &BulletLauncher::m_bulletModelIndex);
}

void BulletLauncher::fire(const Bullet::BulletData& data, Bullet& bullet) {
    bullet.initialize(data);
    bullet.run();
}

void BulletLauncher::initialize(int bulletId, int bulletModelIndex) {
    m_bulletId = bulletId;
    m_bulletModelIndex = bulletModelIndex;
}

void ParabolaBulletLauncher::describe(Fields<ParabolaBulletLauncher>& f) {
    f("m_centerPositionNormalize", &ParabolaBulletLauncher::m_centerPositionNormalize);
    f("m_centerPositionNormalizeBoundaryAngle", &ParabolaBulletLauncher::m_centerPositionNormalizeBoundaryAngle);
}

} // namespace Zelnor
