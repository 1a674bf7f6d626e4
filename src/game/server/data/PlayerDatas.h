#pragma once

#include "engine/core/Clock.h"
#include "game/common/ProgressEnums.h"
#include "game/server/data/eLocalData.h"
#include "game/server/member/LocalGameOption.h"
#include "zelnor/common/UUID.h"

namespace Game {

// The counter behind every member's uuid.
class LocalUuidData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Uuid;

    static void describe(Fields<LocalUuidData>& f);

    static std::shared_ptr<LocalUuidData> instance();

    std::int64_t makeUuid() { return m_uuid.make(); }

private:
    UUID m_uuid;
};

// The account, its options, and the hints that it has been shown.
class LocalGameData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Game;

    static void describe(Fields<LocalGameData>& f);

    void create(LocalDataHelper& helper, std::string name) override;
    void checkValid() override;
    // Applies the debug settings' account level.
    void initDebug();

    const std::string& createDate() const { return m_createDate; }
    const std::string& version() const { return m_version; }
    const std::shared_ptr<LocalGameOption>& gameOption() const { return m_gameOption; }
    void setGameOption(std::shared_ptr<LocalGameOption> option) { m_gameOption = std::move(option); }
    int accountLevel() const { return m_accountLevel; }
    void upgradeAccount() { ++m_accountLevel; }

    bool isShowedShowUpgradeTip() const { return m_isShowedShowUpgradeTip; }
    void setShowedShowUpgradeTip(bool isShowed) { m_isShowedShowUpgradeTip = isShowed; }
    bool isShowedNarrative() const { return m_isShowedNarrative; }
    void setShowedNarrative(bool isShowed) { m_isShowedNarrative = isShowed; }
    int incMaxEnergyToolTipShowCount() const { return m_incMaxEnergyToolTipShowCount; }
    void setIncMaxEnergyToolTipShowCount(int count) { m_incMaxEnergyToolTipShowCount = count; }

private:
    std::string m_createDate;
    std::string m_version;
    std::shared_ptr<LocalGameOption> m_gameOption = std::make_shared<LocalGameOption>();
    int m_accountLevel = 1;
    bool m_isShowedShowUpgradeTip = false;
    bool m_isShowedNarrative = false;
    int m_incMaxEnergyToolTipShowCount = 0;
};

// The last login, from which a new day or week is told. All in local time.
class LocalUserData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::User;

    static void describe(Fields<LocalUserData>& f);

    void create(LocalDataHelper& helper, std::string name) override;

    // Whether this login is the first ever.
    bool login();
    // A day begins `dailyResetTime` seconds after midnight.
    bool isDailyLogin(int dailyResetTime) const;
    // True once for each new week number.
    bool isWeeklyLogin();

private:
    Ticks m_lastLoginTime = 0;
    bool m_isFirstAppStart = true;
    int m_lastWeekOfYear = 0;
};

class LocalAdData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Ad;
};

// This week's ranking points.
class LocalRankingData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Ranking;

    static void describe(Fields<LocalRankingData>& f);

    int point() const { return m_point; }
    void setPoint(int point) { m_point = point; }

private:
    int m_point = 0;
};

class LocalTutorialData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Tutorial;

    static void describe(Fields<LocalTutorialData>& f);

    void setComplete(eTutorialId tutorialId) { m_completedIds.insert(toInt(tutorialId)); }
    bool isComplete(eTutorialId tutorialId) const { return m_completedIds.contains(toInt(tutorialId)); }
    OrderedSet<int> getCompletedHashIds() const { return m_completedIds; }

private:
    OrderedSet<int> m_completedIds;
};

} // namespace Game
