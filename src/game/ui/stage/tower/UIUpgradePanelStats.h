/*
 * Declares the stat rows, the frame that holds them and the version with a level and an upgrade
 * button. The base class owns the list of rows and finds them by stat type, and the derived class
 * fills them through its protected methods. A click on the button ends in the callback that the
 * panel handed to initialize.
 */
#pragma once

#include "game/entity/EntityStats.h"
#include "game/ui/common/currency/UIOutOfCurrencyButton.h"
#include "zelnor/ui/core/UICallback.h"

namespace Game {

// One row of an upgrade panel.
class UIUpgradePanelStat : public Component {
public:
    static void describe(Fields<UIUpgradePanelStat>& f) {
        f("m_name", &UIUpgradePanelStat::m_name)("m_value", &UIUpgradePanelStat::m_value);
    }

    void initialize(eStat statType, const LocalValue& value);
    // Shows the truncated form of the value; the row keeps the text and not the number.
    void setValue(const LocalValue& value) { m_value->text = value.getTruncate(); }
    eStat statType() const { return m_statType; }

private:
    Ref<Label> m_name;
    Ref<Label> m_value;
    eStat m_statType = eStat::None;
};

// A row for each stat worth showing, in a frame that grows to hold them.
class UIUpgradePanelStatsBase : public UIComponent {
public:
    static void describe(Fields<UIUpgradePanelStatsBase>& f);

    Ref<Object> content() const { return m_content; }

protected:
    void initStats(const LocalStats& stats);
    void adjustContentTransform();
    void updateStats(const LocalStats& stats);

private:
    void addStat(eStat statType, const LocalValue& value);
    // Null when the stat has no row, which callers must check.
    Ref<UIUpgradePanelStat> findStat(eStat statType) const;

    Ref<Object> m_content;
    Ref<Object> m_statsParent;
    // In the order in which the stats were listed at initialization; searched one by one.
    std::vector<Ref<UIUpgradePanelStat>> m_stats;
};

// Adds the building's level and the button that raises it.
class UIUpgradePanelStats : public UIUpgradePanelStatsBase {
public:
    static void describe(Fields<UIUpgradePanelStats>& f);

    void initialize(const EntityStats& stats, bool isDead, UICallback clickCallback);
    // Hides the base method of the same name, so the definition has to name the base class to
    // refresh the rows.
    void updateStats(const EntityStats& stats, int level, int maxLevel, std::int64_t needMineral);
    void onLevelUp() { callIfSet(m_clickCallback); }

private:
    void setNeedMineral(std::int64_t needMineral) { m_button->setNeedCurrency(eCurrency::Mineral, needMineral); }

    Ref<UIOutOfCurrencyButton> m_button;
    Ref<Image> m_buttonBg;
    Ref<Label> m_level;
    Ref<Object> m_block;
    // Set once in initialize and not refreshed by updateStats, so it tells how the building was
    // when the panel opened.
    bool m_isDead = false;
    UICallback m_clickCallback;
};

} // namespace Game
