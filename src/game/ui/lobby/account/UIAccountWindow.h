/*
 * Holds the account window's widgets, the tutorial's price flag and the bonus lines made on
 * demand. Opening and upgrading are the two ways in, and both lead to setLevel once their request
 * is answered.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/StatEnums.h"
#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

class LocalStats;
class UIAccountStat;
class UIOutOfCurrencyButton;

// The player's name and account level, with that level's bonuses and the price of the next.
class UIAccountWindow : public UIGameWindow {
public:
    // Takes the place of the upgrade block at the highest level.
    struct MaxLevel {
        static void describe(Fields<MaxLevel>& f) { f("rootObject", &MaxLevel::rootObject)("level", &MaxLevel::level); }

        Ref<Object> rootObject;
        Ref<Label> level;
    };

    struct Upgrade {
        static void describe(Fields<Upgrade>& f);

        Ref<Object> rootObject;
        Ref<UIOutOfCurrencyButton> button;
        Ref<Object> effectParent;
    };

    static void describe(Fields<UIAccountWindow>& f);

    void initialize(const UIWidgetData& data) override;
    void onUpgrade() { requestUpgradeAccount(); }

private:
    void checkTutorialFreeGold();
    void setUserName();
    void setIcon();
    void setLevel(int level, bool isUpgrade);
    void setSats(const LocalStats& stats, bool isUpgrade);
    void setMaxEnergy(int maxEnergy, bool isUpgrade);
    void setUpgradeNeedGold(int needGold);
    Ref<UIAccountStat> findOrCreateStats(eStat statType);
    Ref<UIAccountStat> loadStat() const;
    void requestUpgradeAccount();

    Ref<Label> m_userName;
    Ref<Image> m_icon;
    Ref<Label> m_level;
    Ref<Object> m_statsParent;
    MaxLevel m_maxLevel;
    Upgrade m_upgrade;
    // Set on opening while the account tutorial is active, and cleared by the first successful
    // upgrade.
    bool m_isTutorialFreeGold = false;
    // One line for each stat met so far; entries are added by findOrCreateStats and reused at
    // later levels.
    std::map<eStat, Ref<UIAccountStat>> m_stats;
    // Empty until the first setMaxEnergy.
    Ref<UIAccountStat> m_maxEnergyStat;
};

} // namespace Game
