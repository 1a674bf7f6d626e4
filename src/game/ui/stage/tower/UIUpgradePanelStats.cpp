/*
 * Builds and refreshes the rows of an upgrade panel, with the level text and the upgrade button.
 * Initialization adds one row per stat that the settings allow and then stretches the frame by the
 * rows added. Later updates change the text of those rows and add none, so the set of stats is
 * fixed from the start. The level decides whether the button shows a price or the end of the
 * upgrades.
 */
#include "game/ui/stage/tower/UIUpgradePanelStats.h"

#include "engine/ui/LineLayout.h"
#include "game/settings/GameSettings.h"
#include "game/text/StringHelper.h"
#include "game/ui/stage/StageScreenAids.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {

REGISTER_COMPONENT(UIUpgradePanelStat);
REGISTER_COMPONENT(UIUpgradePanelStatsBase);
REGISTER_COMPONENT(UIUpgradePanelStats);

void UIUpgradePanelStat::initialize(eStat statType, const LocalValue& value) {
    m_statType = statType;
    m_name->text = StringHelper::get(statType);
    setValue(value);
}

void UIUpgradePanelStatsBase::describe(Fields<UIUpgradePanelStatsBase>& f) {
    f("m_content", &UIUpgradePanelStatsBase::m_content)("m_statsParent", &UIUpgradePanelStatsBase::m_statsParent);
}

// Appends without clearing, so a second call would add each row again.
void UIUpgradePanelStatsBase::initStats(const LocalStats& stats) {
    for (const auto& [statType, value] : stats.e_values())
        addStat(statType, value);
}

void UIUpgradePanelStatsBase::addStat(eStat statType, const LocalValue& value) {
    // The settings filter applies only here; updates need no filter of their own, since findStat
    // returns null for a stat left out.
    if (!GameSettings::instance()->common().showStatsInUpgradeUi.contains(statType))
        return;
    m_stats.push_back(loadWidget<UIUpgradePanelStat>(eResource::UIUpgradePanelStat, m_statsParent));
    m_stats.back()->initialize(statType, value);
}

Ref<UIUpgradePanelStat> UIUpgradePanelStatsBase::findStat(eStat statType) const {
    const auto found = std::ranges::find_if(m_stats, [&](const auto& row) { return row->statType() == statType; });
    return found == m_stats.end() ? nullptr : *found;
}

void UIUpgradePanelStatsBase::adjustContentTransform() {
    // Also guards front() below, which needs at least one row.
    if (m_stats.empty())
        return;
    const auto layout = m_statsParent->get<ColumnLayout>();
    // Takes the first row's height for all of them. Three rows 40 high with a spacing of 5 add 3 *
    // 45 = 135 to the frame.
    const float pitch = m_stats.front()->object().rect().size().y + (layout ? layout->spacing : 0);
    auto& frame = m_content->rect();
    // Adds to the present size instead of setting it, so this must run once, after the rows are
    // in.
    frame.setSizeDelta(frame.sizeDelta() + Vec2(0, pitch * static_cast<float>(m_stats.size())));
}

void UIUpgradePanelStatsBase::updateStats(const LocalStats& stats) {
    for (const auto& [statType, value] : stats.e_values())
        if (const auto row = findStat(statType))
            row->setValue(value);
}

void UIUpgradePanelStats::describe(Fields<UIUpgradePanelStats>& f) {
    using Self = UIUpgradePanelStats;
    f("m_button", &Self::m_button)("m_buttonBg", &Self::m_buttonBg);
    f("m_level", &Self::m_level)("m_block", &Self::m_block);
    f.method("onLevelUp", &Self::onLevelUp);
}

void UIUpgradePanelStats::initialize(const EntityStats& stats, bool isDead, UICallback clickCallback) {
    m_clickCallback = std::move(clickCallback);
    m_isDead = isDead;
    initStats(stats.lastStats());
    adjustContentTransform();
    m_block->setActive(isDead);
    // No price is known yet; the button gets one with the first updateStats.
    m_button->setEmpty("");
}

void UIUpgradePanelStats::updateStats(const EntityStats& stats, int level, int maxLevel, std::int64_t needMineral) {
    // At level 4 of 5 the button shows the cost; at 5 of 5 the else branch shows the maximum text
    // and needMineral goes unused.
    if (level < maxLevel) {
        m_level->text = StringHelper::get("current_max_level", level, maxLevel);
        setNeedMineral(needMineral);
    } else {
        m_level->text = StringHelper::get("max_level");
        m_button->setEmpty("-");
        // A dead building keeps its button background as it is; m_block already covers that state.
        if (!m_isDead)
            GraphicHelper::setGrayScaleMaterial(*m_buttonBg, 1);
    }
    UIUpgradePanelStatsBase::updateStats(stats.lastStats());
}

} // namespace Game
