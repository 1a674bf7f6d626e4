/*
 * Declares the saved blocks for rewards earned over time: missions, the season pass and
 * attendance. Each wraps shared member objects that do the detailed work, and adds creation,
 * checking and resets around them. Daily resets arrive through the LocalData override, while the
 * weekly one is a method of the mission block alone.
 */
#pragma once

#include "game/server/data/eLocalData.h"
#include "game/server/member/LocalAttendance.h"
#include "game/server/member/LocalMission.h"
#include "game/server/member/LocalSeasonPass.h"

namespace Game {

class LocalMissionData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Mission;

    static void describe(Fields<LocalMissionData>& f);

    void create(LocalDataHelper& helper, std::string name) override;
    void checkValid() override;
    // Only the daily list starts over here. The account missions have no reset in this class, so
    // their progress lasts.
    void setDailyReset() override { m_dailyMissions->reset(); }
    // Not an override, so the caller needs the mission block itself and cannot reach this through
    // a LocalData.
    void setWeeklyReset() { m_weeklyMissions->reset(); }

    // Null for a value that is no class.
    std::shared_ptr<LocalMissions> getMissions(eMissionClass missionClass) const;
    // Whether the event cleared a mission of any class.
    bool checkMission(eMission missionType, int conditionValue01, int conditionValue02);

private:
    // Used for new blocks, since it initializes the list. Loaded lists go through checkValid
    // instead.
    void initMissions(eMissionClass missionClass, eAdditionalMissionReward rewardType);
    // Those of the list's table that it lacks, each with a warning when told.
    static void addMissions(LocalMissions& missions, bool isTold);

    std::shared_ptr<LocalMissions> m_dailyMissions = std::make_shared<LocalMissions>();
    std::shared_ptr<LocalMissions> m_weeklyMissions = std::make_shared<LocalMissions>();
    std::shared_ptr<LocalMissions> m_accountMissions = std::make_shared<LocalMissions>();
};

class LocalSeasonPassData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::SeasonPass;

    static void describe(Fields<LocalSeasonPassData>& f);

    void create(LocalDataHelper& helper, std::string name) override;
    void checkValid() override { m_seasonPass->checkValid(); }

    const std::shared_ptr<LocalSeasonPass>& seasonPass() const { return m_seasonPass; }

private:
    std::shared_ptr<LocalSeasonPass> m_seasonPass = std::make_shared<LocalSeasonPass>();
};

class LocalAttendanceData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Attendance;

    static void describe(Fields<LocalAttendanceData>& f);

    void create(LocalDataHelper& helper, std::string name) override;
    void checkValid() override;
    void setDailyReset() override;

    // The number of days with a login.
    int loginDay() const { return m_loginDay; }
    // Keeps its own place in the month's rewards, which can differ from loginDay: a login counts
    // even if its reward is not taken.
    const std::shared_ptr<LocalAttendance>& attendance() const { return m_attendance; }

private:
    void incLoginDay();

    // Stays 0 only until create or checkValid has run, and both leave at least 1 in place of a 0.
    int m_loginDay = 0;
    std::shared_ptr<LocalAttendance> m_attendance = std::make_shared<LocalAttendance>();
};

} // namespace Game
