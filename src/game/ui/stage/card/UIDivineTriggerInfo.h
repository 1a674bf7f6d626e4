/*
 * Declares the divine skill's tooltip and the display of who can trigger it. Each icon remembers
 * where its chance came from, because cards last while equipment can change with the hero's form.
 * The display asks an icon just whether it is on and picks one of two colours.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/StatEffect.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

class Hero;

// Names the divine skill, until the next press.
class UIDivineToolTip : public Component {
public:
    // Handed to the animator as numbers, Open as 1 and Close as 2.
    NESTED_ENUM(eMotion, Open = 1, Close);

    static void describe(Fields<UIDivineToolTip>& f);

    // Has to be called after loading: until then the name is not set and a press does not close
    // the tooltip.
    void initialize();
    void onFrame() override;
    void onAnimationCloseEndEvent() { object().destroy(); }

private:
    void setName();
    void setMotion(eMotion motion) { m_animator->setMotion(toInt(motion)); }

    Ref<Label> m_name;
    Ref<Animator> m_animator;
    bool m_isOpened = false;
};

// Shows which of the hero, the soldiers and the towers have gained a chance to call down the divine skill.
class UIDivineTriggerInfo : public UIComponent {
public:
    NESTED_ENUM(eOnType, Card, Equipment);
    struct TriggerIcon {
        static void describe(Fields<TriggerIcon>& f) { f("icon", &TriggerIcon::icon); }

        virtual ~TriggerIcon() = default;
        virtual bool isOn() const { return m_isCardOn; }
        // An equipment source leaves the flag as it was, so soldiers and towers light up through
        // cards alone, even if the hero's equipment names them.
        virtual void setOn(eOnType onType) { m_isCardOn |= onType == eOnType::Card; }

        Ref<Image> icon;
        bool m_isCardOn = false;
    };
    // Keeps the two sources apart, so that equipment can be taken back without losing what a card
    // gave.
    struct HeroTriggerIcon : TriggerIcon {
        bool isOn() const override { return m_isCardOn || m_isEquipmentOn; }
        // The choice yields the flag itself, not its value, so the assignment sets exactly one of
        // the two.
        void setOn(eOnType onType) override { (onType == eOnType::Card ? m_isCardOn : m_isEquipmentOn) = true; }
        void setOffEquipment() { m_isEquipmentOn = false; }

        bool m_isEquipmentOn = false;
    };

    static void describe(Fields<UIDivineTriggerInfo>& f);

    void onCreated() override;
    void onStarted() override { updateOnOffColors(); }
    void onClick() { loadToolTip(); }

private:
    // Relies on the order of eStat: every value from AttackChance to OnDeathChance, both included,
    // counts as a chance to trigger.
    static bool isChanceTriggerStat(eStat stat) { return stat >= eStat::AttackChance && stat <= eStat::OnDeathChance; }
    void checkCard(int cardId);
    void checkHeroEquipments(Ref<Hero> hero);
    void onTransformHero();
    void checkStatEffect(const StatEffect& statEffect, eOnType onType);
    void updateOnOffColors();
    // Taken by reference so that the hero's own isOn() is called. A copy as TriggerIcon would lose
    // the equipment flag.
    void setOnOffColor(const TriggerIcon& icon) const { icon.icon->color = getOnOffColor(icon.isOn()); }
    Color getOnOffColor(bool isOn) const { return isOn ? m_onColor : m_offColor; }
    bool isAllOff() const { return !m_hero.isOn() && !m_soldier.isOn() && !m_tower.isOn(); }
    void loadToolTip();

    Color m_onColor;
    Color m_offColor;
    HeroTriggerIcon m_hero;
    TriggerIcon m_soldier;
    TriggerIcon m_tower;
    Ref<Object> m_toolTipParent;
};

} // namespace Game
