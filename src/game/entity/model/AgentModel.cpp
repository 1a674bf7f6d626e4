/*
 * Drives what a fighting unit shows: its health bar, its reaction to damage and its bullets.
 * initHealth() asks the pool for a bar, which arrives through a callback; while there is none, the
 * health setters do nothing. setBullet() prepares the launcher and fireBullet() shoots from it.
 */
#include "game/entity/model/AgentModel.h"

#include "game/bullet/GameBulletLauncherDamageData.h"
#include "game/common/GameHelper.h"
#include "game/entity/EntityHelper.h"
#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/settings/GameSettings.h"
#include "game/ui/common/hud/UIHealthHud.h"
#include "zelnor/value/MathHelper.h"

namespace Game {

void AgentModel::describe(Fields<AgentModel>& f) {
    f("m_buff", &AgentModel::m_buff)("m_healthHudParent", &AgentModel::m_healthHudParent);
    f("m_damageHudParent", &AgentModel::m_damageHudParent)("m_bulletLauncher", &AgentModel::m_bulletLauncher);
    f("m_modelRenderer", &AgentModel::m_modelRenderer);
}

void AgentModel::onCreated() {
    // The scale before any AFK factor. setAFKHealthHudScale() starts from it each time, since
    // scaling the current value would shrink or grow the bar further with every initialize().
    if (m_healthHudParent)
        m_oriHealthHudParentScale = m_healthHudParent->localScale();
}

void AgentModel::Dispose() {
    disposeHealthHud();
    EntityModel::Dispose();
}

void AgentModel::initialize(const EntityData& data) {
    // First, as an animator that is switched on forgets its motion.
    m_modelRenderer.initialize();
    EntityModel::initialize(data);
    initBulletLauncher(data.entityId);
    initSkill(data.entityId);
    setAFKHealthHudScale();
}

void AgentModel::setAFKHealthHudScale() {
    const float factor = GameHelper::isAFKScene() ? GameSettings::instance()->common().afkHalthHudScale : 1;
    if (m_healthHudParent)
        m_healthHudParent->setLocalScale(m_oriHealthHudParentScale * factor);
}

void AgentModel::initHealth(int entityId, int entityLevel, bool isConstructing, float health) {
    // A bar must be disposed before the next is made, or the new reference would replace the old
    // one and disposeHealthHud() could no longer reach it.
    Logx::assertTrue(!m_healthHud, "Failed initHealth");
    UIHealthHud::Data data;
    data.positionObject = m_healthHudParent;
    data.health = health;
    data.entityUuid = entityUuid();
    data.entityId = entityId;
    data.entityLevel = entityLevel;
    data.isConstructing = isConstructing;
    GamePoolHelper::getInstance()->createHealthHud(getHealthHudResourceId(), data,
                                                   boundTo(this, [this](Ref<UIHealthHud> hud) { m_healthHud = hud; }));
}

void AgentModel::setHealth(float health) {
    if (m_healthHud)
        m_healthHud->setHealth(health);
}

void AgentModel::setHealing(float health) {
    if (m_healthHud)
        m_healthHud->setHealing(health);
}

void AgentModel::setMaxHealth(float maxHealth) {
    if (m_healthHud)
        m_healthHud->setMaxHealth(maxHealth);
}

void AgentModel::setActiveHealthHud(bool isActive) {
    if (m_healthHud)
        m_healthHud->object().setActive(isActive);
}

void AgentModel::disposeHealthHud() {
    // The member is emptied first, so a second call does nothing.
    if (const Ref<UIHealthHud> hud = std::exchange(m_healthHud, {}))
        hud->Dispose();
}

void AgentModel::showDamageEffect(float damage, bool isMonster) {
    m_modelRenderer.showDamageEffect(*this);
    // The number is for monsters only, while the flash above is for all. Damage of 12.9 shows as
    // 12.
    if (isMonster)
        GamePoolHelper::getInstance()->createDamageHud(m_damageHudParent, MathHelper::truncateToInt(damage));
}

Ref<BulletLauncher> AgentModel::requireLauncher(int bulletId) const {
    Logx::assertTrue(static_cast<bool>(m_bulletLauncher), "Bullet id {0}, but m_bulletLauncher is null", bulletId);
    return m_bulletLauncher;
}

void AgentModel::setBullet(int bulletId, int bulletModelIndex) {
    // Id 0 is tested first, so a model without a launcher passes without the assertion.
    if (bulletId != 0 && requireLauncher(bulletId))
        m_bulletLauncher->initialize(bulletId, bulletModelIndex);
}

void AgentModel::fireBullet(const Agent& agent, const UuidSet& targetUuids, int customBulletId) {
    if (targetUuids.empty() || !requireLauncher(customBulletId))
        return;
    // A custom id of 7 fires bullet 7, while 0 falls back to the id that the launcher holds.
    const int bulletId = customBulletId > 0 ? customBulletId : m_bulletLauncher->bulletId();
    // A target may have died since it was chosen, so each is looked up again and only the living
    // are shot at.
    for (const Uuid targetUuid : targetUuids)
        if (findLivingAgent(targetUuid))
            m_bulletLauncher->fire(std::make_shared<GameBulletLauncherDamageData>(agent, targetUuid), bulletId);
    // One sound for the whole volley, however many bullets it has.
    GameSoundHelper::getInstance()->playFireBullet(bulletId);
}

} // namespace Game
