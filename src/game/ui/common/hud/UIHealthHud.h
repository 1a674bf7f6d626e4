/*
 * Holds what a health bar shares with its subclasses: the gauge, the uuid of its entity and the
 * sprite swap that marks healing. Setting up goes through initialize() with a Data, which fills
 * the gauge to the maximum; later changes come through setHealth() and setHealing(), virtual so
 * that a subclass can react to the new fill.
 */
#pragma once

#include "game/ui/common/hud/UIGameHud.h"
#include "zelnor/ui/gauge/UIGauge.h"

namespace Game {

// The health bar of a unit or a building.
class UIHealthHud : public UIGameHud {
public:
    struct Healing {
        static void describe(Fields<Healing>& f) {
            f("gaugeBarSprite", &Healing::gaugeBarSprite)("effectTime", &Healing::effectTime);
        }

        // None for no flash.
        Asset<Sprite> gaugeBarSprite;
        float effectTime = 0;
    };

    struct Data {
        Ref<Object> positionObject;
        // The maximum.
        float health = 0;
        std::int64_t entityUuid = 0;
        // This and the two fields below are not read by this class; they are for subclasses that
        // need them.
        int entityId = 0;
        int entityLevel = 0;
        bool isConstructing = false;
    };

    static void describe(Fields<UIHealthHud>& f) {
        f("m_gauge", &UIHealthHud::m_gauge)("m_healing", &UIHealthHud::m_healing);
    }

    void pushRestore() override;

    using UIGameHud::initialize;
    virtual void initialize(Ref<Object> parent, const Data& data);
    virtual void setHealth(float health) { m_gauge->setValue(health); }
    // With a flash of the bar.
    virtual void setHealing(float health);
    // Fills the bar, too.
    void setMaxHealth(float maxHealth) { m_gauge->setValue(maxHealth, maxHealth); }

    Ref<UIGauge> gauge() const { return m_gauge; }
    std::int64_t entityUuid() const { return m_entityUuid; }

private:
    Routine coHealing();

    Ref<UIGauge> m_gauge;
    Healing m_healing;
    std::int64_t m_entityUuid = 0;
    Asset<Sprite> m_oriBarSprite;
};

} // namespace Game
