/*
 * Fills, checks and resets the blocks behind missions, the season pass and attendance. The mission
 * lists are driven by one table of classes, so creation and loading treat all three alike and both
 * end in addMissions, which tops a list up from its game table. Game events enter through
 * checkMission and are offered to every list. Attendance counts days with a login and passes the
 * daily reset on to its reward sheet.
 */
#include "game/server/data/RewardDatas.h"

#include "game/common/GameHelper.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/server/member/SavedValues.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/MissionTables.h"
#include "zelnor/value/Saturating.h"

namespace Game {
namespace {

// The block's lists, each with the kind of bonus that it pays.
constexpr std::array<std::pair<eMissionClass, eAdditionalMissionReward>, 3> missionLists{
    {{eMissionClass::Daily, eAdditionalMissionReward::Daily},
     {eMissionClass::Weekly, eAdditionalMissionReward::Weekly},
     {eMissionClass::Account, eAdditionalMissionReward::None}}};

} // namespace

void LocalMissionData::describe(Fields<LocalMissionData>& f) {
    f("m_dailyMissions", &LocalMissionData::m_dailyMissions)("m_weeklyMissions", &LocalMissionData::m_weeklyMissions);
    f("m_accountMissions", &LocalMissionData::m_accountMissions);
}

void LocalSeasonPassData::describe(Fields<LocalSeasonPassData>& f) {
    f("m_seasonPass", &LocalSeasonPassData::m_seasonPass);
}

void LocalAttendanceData::describe(Fields<LocalAttendanceData>& f) {
    f("m_loginDay", &LocalAttendanceData::m_loginDay)("m_attendance", &LocalAttendanceData::m_attendance);
}

void LocalMissionData::create(LocalDataHelper& helper, std::string name) {
    LocalData::create(helper, std::move(name));
    for (const auto& [missionClass, rewardType] : missionLists)
        initMissions(missionClass, rewardType);
}

void LocalMissionData::checkValid() {
    for (const auto& [missionClass, rewardType] : missionLists) {
        LocalMissions& missions = *getMissions(missionClass);
        // The list's own check runs before the topping up, so addMissions works on what that check
        // has left.
        missions.checkValid(missionClass, rewardType);
        // Missions absent from a loaded list are worth a warning, unlike those of a new list,
        // where all are absent.
        addMissions(missions, true);
    }
}

void LocalMissionData::initMissions(eMissionClass missionClass, eAdditionalMissionReward rewardType) {
    LocalMissions& missions = *getMissions(missionClass);
    // The class must be set before addMissions, which asks the list for it to choose the table.
    missions.initialize(missionClass, rewardType);
    addMissions(missions, false);
}

void LocalMissionData::addMissions(LocalMissions& missions, bool isTold) {
    const auto table = GameTableHelper::instance().getTable(GameHelper::missionClassToTable(missions.missionClass()));
    for (const int id : table->getSortIds()) {
        // A mission already in the list is skipped and so keeps its progress. With ids 1, 2 and 3
        // in the table and 1 and 2 in the list, only 3 is added.
        if (missions.isExistMember(id))
            continue;
        if (isTold)
            SavedValues::tellAdded("mission", id);
        const auto row = table->getRow<MissionRow>(id);
        missions.addMission(id, row->missionType(), row->attemptsRequired());
    }
}

std::shared_ptr<LocalMissions> LocalMissionData::getMissions(eMissionClass missionClass) const {
    switch (missionClass) {
    case eMissionClass::Daily: return m_dailyMissions;
    case eMissionClass::Weekly: return m_weeklyMissions;
    case eMissionClass::Account: return m_accountMissions;
    }
    // Reached only by a value cast from outside the enum. The callers in this block pass classes
    // from missionLists and use the result without a null test.
    return nullptr;
}

bool LocalMissionData::checkMission(eMission missionType, int conditionValue01, int conditionValue02) {
    // Each result goes into its own variable because a chain of || would stop at the first list
    // that cleared something, and the others would miss the event.
    const bool isDailyClear = m_dailyMissions->checkMission(missionType, conditionValue01, conditionValue02);
    const bool isWeeklyClear = m_weeklyMissions->checkMission(missionType, conditionValue01, conditionValue02);
    const bool isAccountClear = m_accountMissions->checkMission(missionType, conditionValue01, conditionValue02);
    // Clearing a daily mission is itself an event for the account missions. Its result can be
    // dropped, as the return value is already true here.
    if (isDailyClear)
        m_accountMissions->checkMission(eMission::ClearDailyMission, conditionValue01, conditionValue02);
    return isDailyClear || isWeeklyClear || isAccountClear;
}

void LocalSeasonPassData::create(LocalDataHelper& helper, std::string name) {
    LocalData::create(helper, std::move(name));
    m_seasonPass->initialize(1);
}

void LocalAttendanceData::create(LocalDataHelper& helper, std::string name) {
    LocalData::create(helper, std::move(name));
    // The day of creation is day 1, so the first daily reset makes it 2, which is also the first
    // number reported.
    m_loginDay = 1;
}

void LocalAttendanceData::checkValid() {
    // 0 is the field's default and no real count, since create starts at 1.
    if (m_loginDay == 0)
        m_loginDay = 1;
    m_attendance->checkValid();
}

void LocalAttendanceData::setDailyReset() {
    // Opens the next reward if there is one. The login day below counts on regardless, even when
    // the month's sheet is used up.
    m_attendance->checkDailyReset();
    incLoginDay();
}

// Reported for a new day only: not for the install's first day, nor for a count mended on loading.
void LocalAttendanceData::incLoginDay() {
    // At the top of the int range the count stays where it is instead of overflowing to a negative
    // day.
    m_loginDay = Zelnor::saturatedSum(m_loginDay, 1);
    GameFirebaseHelper::instance().logAttendanceDay(m_loginDay);
}

} // namespace Game
