#pragma once

#include "zelnor/motion/bullet/Bullet.h"

namespace Game {
using namespace Zelnor;

// For developers: aims a lobbed bullet anew in every frame, to try out the shape of its arc.
class BulletTestScene : public Component {
public:
    static void describe(Fields<BulletTestScene>& f);

    void onFrame() override { initBullet(); }

private:
    void onFire() { initBullet(); }
    void initBullet();

    Ref<Object> m_firePoint;
    Ref<Object> m_target;
    Ref<Bullet> m_bullet;
    float m_moveSpeed = 1;
    float m_centerPositionNormalize = 0.5f;
    float m_centerPositionNormalizeBoundaryAngle = 45;
};

} // namespace Game
