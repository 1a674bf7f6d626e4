#pragma once

#include "engine/reflect/Fields.h"
#include "game/common/ProgressEnums.h"
#include "zelnor/value/Saturating.h"

namespace Game {
using namespace Engine;

// The season's ladder of rewards. Experience from play is reserved until the pass is next opened, so that the window
// can show it being added.
class LocalSeasonPass {
public:
    struct AppliedReservedExpData {
        static void describe(Fields<AppliedReservedExpData>& f);

        // Whether the level changed.
        bool isApplied = false;
        int oldLevel = 0;
        int oldExp = 0;
    };

    static void describe(Fields<LocalSeasonPass>& f);

    void initialize(int seasonPassId);
    // Starts over when today lies in another season.
    void checkReset();
    // Keeps the level on the pass's ladder and the experience at 0 or more.
    void checkValid();

    int id() const { return m_id; }
    int level() const { return m_level; }
    int exp() const { return m_exp; }
    int getMaxLevel() const;
    bool isMaxLevel() const { return m_level >= getMaxLevel(); }
    void addLevel(int count) { m_level = std::min(m_level + count, getMaxLevel()); }
    // Gains at most one level. A finished pass shows a full bar.
    void addExp(int exp);
    void addReservedExp(int exp) { m_reservedExp = Zelnor::saturatedSum(m_reservedExp, exp); }
    void applyReservedExp();
    const AppliedReservedExpData& appliedReservedExpData() const { return m_appliedReservedExpData; }

    bool isActivePremium() const { return m_isActivePremium; }
    void setActivePremium() { m_isActivePremium = true; }
    void addReceiveRewardLevel(eSeasonPass seasonPassType, int level);
    bool isReceived(eSeasonPass seasonPassType, int level) const;
    bool isEnableReceiveReward() const;

private:
    void clear();

    int m_id = 0;
    int m_level = 0;
    int m_exp = 0;
    int m_reservedExp = 0;
    bool m_isActivePremium = false;
    OrderedSet<int> m_receivedFreeRewardLevels;
    OrderedSet<int> m_receivedPremiumRewardLevels;
    AppliedReservedExpData m_appliedReservedExpData;
};

} // namespace Game
