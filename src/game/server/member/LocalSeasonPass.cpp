/*
 * Tracks one season pass: its level, the experience towards the next one, a pool of reserved
 * experience and the reward levels already received, free and premium apart. Reserved experience
 * leaves the level alone until applyReservedExp() turns it into whole levels and a remainder,
 * noting the level and experience from before. The highest level is looked up by m_id, so the id
 * has to be set before levels are added.
 */
#include "game/server/member/LocalSeasonPass.h"

#include "game/server/member/SavedValues.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/SeasonPassTables.h"
#include "zelnor/common/Logx.h"
#include "zelnor/value/Saturating.h"

namespace Game {

namespace {

// Used as a divisor and as the size of the bar, so a setting of 0 or less is raised to 1.
int expPerLevel() {
    return std::max(1, rowOf<GameSettingRow>(GameSettingRow::eType::SeasonPassExpPerLevel)->toIntValue());
}

} // namespace

void LocalSeasonPass::AppliedReservedExpData::describe(Fields<AppliedReservedExpData>& f) {
    f("isApplied", &AppliedReservedExpData::isApplied)("oldLevel", &AppliedReservedExpData::oldLevel);
    f("oldExp", &AppliedReservedExpData::oldExp);
}

void LocalSeasonPass::describe(Fields<LocalSeasonPass>& f) {
    f("m_id", &LocalSeasonPass::m_id)("m_level", &LocalSeasonPass::m_level)("m_exp", &LocalSeasonPass::m_exp);
    f("m_reservedExp", &LocalSeasonPass::m_reservedExp)("m_isActivePremium", &LocalSeasonPass::m_isActivePremium);
    f("m_receivedFreeRewardLevels", &LocalSeasonPass::m_receivedFreeRewardLevels);
    f("m_receivedPremiumRewardLevels", &LocalSeasonPass::m_receivedPremiumRewardLevels);
    f("m_appliedReservedExpData", &LocalSeasonPass::m_appliedReservedExpData);
}

void LocalSeasonPass::initialize(int seasonPassId) {
    clear();
    m_id = seasonPassId;
    m_level = 1;
}

void LocalSeasonPass::clear() {
    m_level = m_exp = m_reservedExp = 0;
    m_isActivePremium = false;
    m_receivedFreeRewardLevels.clear();
    m_receivedPremiumRewardLevels.clear();
}

// A change of id drops everything earned on the former pass: level, experience, reserved
// experience, premium and the received rewards.
void LocalSeasonPass::checkReset() {
    const int todayId = tableOf<SeasonPassTable>().findTodaySeasonPassId();
    if (todayId != m_id)
        initialize(todayId);
}

void LocalSeasonPass::checkValid() {
    // A pass that no table has starts over at its next reset; its level is left to that.
    if (const int maxLevel = getMaxLevel(); maxLevel > 0)
        SavedValues::clamp("season pass level", m_level, 1, maxLevel);
    SavedValues::clamp("season pass experience", m_exp, 0, std::numeric_limits<int>::max());
    SavedValues::clamp("season pass reserved experience", m_reservedExp, 0, std::numeric_limits<int>::max());
}

int LocalSeasonPass::getMaxLevel() const {
    return tableOf<SeasonPassRewardTable>().findMaxLevel(m_id);
}

void LocalSeasonPass::addExp(int exp) {
    const int perLevel = expPerLevel();
    if (!isMaxLevel()) {
        m_exp = Zelnor::saturatedSum(m_exp, exp);
        if (m_exp < perLevel)
            return;
        // A level is gained only if the current level's row names a next one; otherwise control
        // falls through and the bar is left full. What exceeds perLevel carries over, so the gain
        // should be below one level for the bar to end below full.
        if (const auto row = tableOf<SeasonPassRewardTable>().findRow(m_id, m_level); row && row->nextId() > 0) {
            addLevel(1);
            m_exp -= perLevel;
            return;
        }
    }
    m_exp = perLevel;
}

void LocalSeasonPass::applyReservedExp() {
    if (m_reservedExp <= 0) {
        m_appliedReservedExpData = {};
        return;
    }
    const int oldLevel = m_level;
    const int oldExp = m_exp;
    // Whole levels go first, since addExp() can add only one. At 100 per level, level 3 with 40
    // experience and 270 reserved gains 2 levels, then addExp(70) makes 110, which gives level 6
    // with 10 left, if the pass reaches that far.
    addLevel(m_reservedExp / expPerLevel());
    addExp(m_reservedExp % expPerLevel());
    m_reservedExp = 0;
    m_appliedReservedExpData = {m_level != oldLevel, oldLevel, oldExp};
}

// The levels are kept in sets, so recording one twice changes nothing. A type other than Free or
// Premium is ignored here and counts as not received in isReceived().
void LocalSeasonPass::addReceiveRewardLevel(eSeasonPass seasonPassType, int level) {
    Logx::trace("SeasonPass addReceiveRewardLevel {0}-{1}", seasonPassType, level);
    if (seasonPassType == eSeasonPass::Free)
        m_receivedFreeRewardLevels.insert(level);
    else if (seasonPassType == eSeasonPass::Premium)
        m_receivedPremiumRewardLevels.insert(level);
}

bool LocalSeasonPass::isReceived(eSeasonPass seasonPassType, int level) const {
    Logx::trace("SeasonPass isReceived {0}-{1}", seasonPassType, level);
    if (seasonPassType == eSeasonPass::Free)
        return m_receivedFreeRewardLevels.contains(level);
    return seasonPassType == eSeasonPass::Premium && m_receivedPremiumRewardLevels.contains(level);
}

// Premium rewards count only while premium is active. At level 3 with free levels 1 to 3 received
// this is false, and setActivePremium() makes it true if a premium level up to 3 is still open.
bool LocalSeasonPass::isEnableReceiveReward() const {
    for (int level = 1; level <= m_level; ++level)
        if (!isReceived(eSeasonPass::Free, level) || (m_isActivePremium && !isReceived(eSeasonPass::Premium, level)))
            return true;
    return false;
}

} // namespace Game
