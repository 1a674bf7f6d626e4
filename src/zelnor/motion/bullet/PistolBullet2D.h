#pragma once

#include "zelnor/motion/bullet/Bullet.h"

namespace Zelnor {

// Flies straight at where the target was, and may end up to a frame's travel beyond it.
class PistolBullet2D : public Bullet2D {
public:
    static void describe(Fields<PistolBullet2D>& f) {
        f("m_model", &PistolBullet2D::m_model)("m_isFireDir", &PistolBullet2D::m_isFireDir);
    }

    void run() override;

private:
    Routine coRun();

    Ref<Object> m_model;
    // Points the model's +z along the flight. Not for a flat picture, which that turns edge-on.
    bool m_isFireDir = false;
};

} // namespace Zelnor
