/*
 * Declares the panel for the selected hero. The buttons reach it through onUpgrade and
 * onSelectHero, and m_heroId, stored by setHero, names the hero that an upgrade request is for.
 */
#pragma once

#include "game/ui/common/currency/UIOutOfCurrencyButton.h"
#include "game/ui/lobby/hero/UnitDisplay.h"

namespace Game {

class LocalHero;

// The hero window's portrait, stats and skill, and the button that raises the hero's level.
class UIHeroWindowHero : public UIComponent {
public:
    // The group shown below the maximum level. Its rootObject and that of MaxLevel are switched as
    // opposites, so exactly one is active after setHero.
    struct Upgrade {
        static void describe(Fields<Upgrade>& f);

        Ref<Object> rootObject;
        Ref<Label> level;
        Ref<UIOutOfCurrencyButton> button;
        Ref<Object> effectParent;
    };
    struct MaxLevel {
        static void describe(Fields<MaxLevel>& f) { f("rootObject", &MaxLevel::rootObject); }

        Ref<Object> rootObject;
    };

    static void describe(Fields<UIHeroWindowHero>& f);

    void Dispose() override;
    // After an upgrade the stats count up.
    void setHero(const LocalHero& hero, bool isUpgrade);
    void onUpgrade() { requestUpgradeHero(); }
    // Only opens the window; the choice comes back as a SelectHero message, which UIHeroWindow
    // handles.
    void onSelectHero() { openSelectHeroWindow(); }

private:
    void setUpgradeNeedGold(int needGold) { m_upgrade.button->setNeedCurrency(eCurrency::Gold, needGold); }
    void setUpgradeLevel(int level);
    void requestUpgradeHero();
    static void openSelectHeroWindow();

    Ref<Label> m_name;
    Ref<Label> m_level;
    Ref<Image> m_attackType;
    Ref<Object> m_modelParent;
    Upgrade m_upgrade;
    MaxLevel m_maxLevel;
    std::vector<UnitStat> m_stats;
    HeroSkillInfo m_skill;
    // Zero until the first setHero, which must therefore come before an upgrade.
    int m_heroId = 0;
    // Holds a pooled model, which Dispose has to give back.
    UnitFigure m_model;
};

} // namespace Game
