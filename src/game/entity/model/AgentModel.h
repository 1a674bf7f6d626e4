#pragma once

#include "game/common/ResourceIds.h"
#include "game/entity/model/AgentModelRenderer.h"
#include "game/entity/model/EntityModel.h"
#include "zelnor/motion/bullet/BulletLauncher.h"

namespace Game {

class Agent;
class UIHealthHud;

// The model of a unit that fights: its health bar, its flash when hit and its launcher.
class AgentModel : public EntityModel {
public:
    static void describe(Fields<AgentModel>& f);

    void onCreated() override;
    void Dispose() override;
    void initialize(const EntityData& data) override;
    void setModelColor(Color color) override { m_modelRenderer.setColor(color); }
    void setActiveHealthHud(bool isActive) override;
    // One bullet for each living target. Id 0 is the launcher's own bullet.
    virtual void fireBullet(const Agent& agent, const UuidSet& targetUuids, int customBulletId);

    Ref<Object> buff() const { return m_buff; }
    Ref<BulletLauncher> bulletLauncher() const { return m_bulletLauncher; }
    Ref<Object> damageHudParent() const { return m_damageHudParent; }

    // Creates the bar, full.
    void initHealth(int entityId, int entityLevel, bool isConstructing, float health);
    void setHealth(float health);
    void setHealing(float health);
    void setMaxHealth(float maxHealth);
    void disposeHealthHud();

    void showDamageEffect(float damage, bool isMonster);
    void setModelAlpha(float alpha) { m_modelRenderer.setAlpha(alpha); }
    void setActiveModelRenderer(bool isActive) { m_modelRenderer.setActive(isActive); }
    void setAFKHealthHudScale();

protected:
    virtual void initBulletLauncher(int /*entityId*/) {}
    virtual void initSkill(int /*entityId*/) {}
    virtual eResource getHealthHudResourceId() const { return eResource::None; }

    // Id 0 leaves the launcher alone.
    void setBullet(int bulletId, int bulletModelIndex = 0);

private:
    Ref<BulletLauncher> requireLauncher(int bulletId) const;

    Ref<Object> m_buff;
    Ref<Object> m_healthHudParent;
    Ref<Object> m_damageHudParent;
    Ref<BulletLauncher> m_bulletLauncher;
    AgentModelRenderer m_modelRenderer;
    Ref<UIHealthHud> m_healthHud;
    Vec3 m_oriHealthHudParentScale{1};
};

} // namespace Game
