#pragma once

#include "game/entity/EntityTypes.h"
#include "zelnor/motion/bullet/BulletLauncher.h"

namespace Game {

// Each launcher takes its kind of bullet from the pool that the Bullet table names, and sends it at the target of a
// GameBulletLauncherDamageData.

// Fires a PistolBullet2D.
class GamePistolBulletLauncher2D : public PistolBulletLauncher2D {
public:
    void fire(std::shared_ptr<DamageData> damageData, int bulletId) override;
};

// Raises a GameTentacle2D at the target's feet.
class GameTentacleBulletLauncher2D : public TentacleBulletLauncher2D {
public:
    void fire(std::shared_ptr<DamageData> damageData, int bulletId) override;
};

// Lobs a ParabolaBullet2D.
class GameParabolaBulletLauncher2D : public ParabolaBulletLauncher2D {
public:
    void fire(std::shared_ptr<DamageData> damageData, int bulletId) override;
};

// Throws an Axe2D.
class GameAxeBulletLauncher2D : public ParabolaBulletLauncher2D {
public:
    void fire(std::shared_ptr<DamageData> damageData, int bulletId) override;
};

// Shoots an Arrow2D.
class GameBowBulletLauncher2D : public ParabolaBulletLauncher2D {
public:
    void fire(std::shared_ptr<DamageData> damageData, int bulletId) override;
};

} // namespace Game
