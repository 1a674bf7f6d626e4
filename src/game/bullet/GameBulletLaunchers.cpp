/*
 * Fires pooled bullets of several kinds through one shared path. Each fire override picks a bullet
 * type and an aim and calls launch, directly or through lob, which first adds the curve settings.
 * launch completes the damage data from the bullet's row, asks the pool for a bullet and sends it
 * off in the pool's callback.
 */
#include "game/bullet/GameBulletLaunchers.h"

#include "game/bullet/GameBulletLauncherDamageData.h"
#include "game/bullet/GameTentacle2D.h"
#include "game/entity/EntityHelper.h"
#include "game/helper/GamePoolHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/SkillTables.h"
#include "zelnor/motion/bullet/ParabolaBullet2D.h"
#include "zelnor/motion/bullet/PistolBullet2D.h"

namespace Game {

namespace {

enum class Aim { Body, Feet };

template <class BulletKind, class Data = Bullet::BulletData>
void launch(BulletLauncher& launcher, const std::shared_ptr<BulletLauncher::DamageData>& damageData, int bulletId,
            Aim aim, Data data = {}) {
    const auto shot = std::dynamic_pointer_cast<GameBulletLauncherDamageData>(damageData);
    const auto row = rowOf<BulletRow>(bulletId);
    // Both are dereferenced below: the cast gives null for damage data of another type, and the
    // row is missing for an unknown id.
    if (!shot || !row)
        fail("{} cannot fire bullet {}", launcher.object().path(), bulletId);
    // Writes into the caller's own object, which the bullet then shares, so each shot needs damage
    // data of its own.
    shot->setBulletRowData(*row, launcher.bulletModelIndex());
    data.moveSpeed = row->moveSpeed();
    data.damageData = shot;

    // Captures copies instead of references to launch's locals, so the callback does not depend on
    // launch still running.
    const auto send = [firePoint = launcher.firePoint(), targetUuid = shot->targetUuid, aim,
                       data](Ref<BulletKind> bullet) mutable {
        if (!bullet)
            return;
        // Looked up by uuid when the bullet arrives, since the target may have died after the shot
        // was ordered. The unused bullet is then disposed of.
        const Ref<Agent> target = findLivingAgent(targetUuid);
        if (!target)
            return bullet->Dispose();
        // The fire point is read now and not at the start of launch, so the bullet leaves from
        // where the point currently is.
        data.firePosition = firePoint->position();
        data.fireDir = firePoint->forward();
        data.targetPosition = aim == Aim::Body ? target->aimTargetPosition() : target->position();
        data.target = aim == Aim::Body ? target->aimTarget() : Ref<Object>(target->object());
        BulletLauncher::fire(data, *bullet);
    };
    // The bullet model index chooses the model within the row, and so which pooled object is asked
    // for.
    GamePoolHelper::getInstance()->pop<BulletKind>(row->getModelId(launcher.bulletModelIndex()), send);
}

template <class BulletKind>
void lob(ParabolaBulletLauncher& launcher, const std::shared_ptr<BulletLauncher::DamageData>& damageData,
         int bulletId) {
    // launch takes the data type as a template parameter, so these two curve settings stay with
    // the common fields it fills in.
    ParabolaBullet2D::ParabolaBullet2DData data;
    data.centerPositionNormalize = launcher.centerPositionNormalize();
    data.centerPositionNormalizeBoundaryAngle = launcher.centerPositionNormalizeBoundaryAngle();
    launch<BulletKind>(launcher, damageData, bulletId, Aim::Body, data);
}

} // namespace

REGISTER_COMPONENT(GamePistolBulletLauncher2D);
REGISTER_COMPONENT(GameTentacleBulletLauncher2D);
REGISTER_COMPONENT(GameParabolaBulletLauncher2D);
REGISTER_COMPONENT(GameAxeBulletLauncher2D);
REGISTER_COMPONENT(GameBowBulletLauncher2D);

void GamePistolBulletLauncher2D::fire(std::shared_ptr<DamageData> damageData, int bulletId) {
    launch<PistolBullet2D>(*this, damageData, bulletId, Aim::Body);
}

void GameTentacleBulletLauncher2D::fire(std::shared_ptr<DamageData> damageData, int bulletId) {
    launch<GameTentacle2D>(*this, damageData, bulletId, Aim::Feet);
}

void GameParabolaBulletLauncher2D::fire(std::shared_ptr<DamageData> damageData, int bulletId) {
    lob<ParabolaBullet2D>(*this, damageData, bulletId);
}

void GameAxeBulletLauncher2D::fire(std::shared_ptr<DamageData> damageData, int bulletId) {
    lob<Axe2D>(*this, damageData, bulletId);
}

void GameBowBulletLauncher2D::fire(std::shared_ptr<DamageData> damageData, int bulletId) {
    lob<Arrow2D>(*this, damageData, bulletId);
}

} // namespace Game
