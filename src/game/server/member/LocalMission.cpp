/*
 * Counts game events towards missions and tells when a reward can be claimed. An event enters
 * through checkMission, which picks the missions of its type that are still open, tests the
 * condition in their table row and lets each one update its own counter. Claimed missions then add
 * up to the count that the bonus rewards are measured against. The mission class decides which
 * table is read, so it has to be set before conditions are checked.
 */
#include "game/server/member/LocalMission.h"

#include "game/common/GameHelper.h"
#include "game/server/member/SavedValues.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/MissionTables.h"
#include "zelnor/common/Logx.h"
#include "zelnor/value/Saturating.h"

namespace Game {

void LocalMission::describe(Fields<LocalMission>& f) {
    f("m_missionType", &LocalMission::m_missionType)("m_attemptsRequired", &LocalMission::m_attemptsRequired);
    f("m_attemptsValue", &LocalMission::m_attemptsValue)("m_isReceivedReward", &LocalMission::m_isReceivedReward);
}

void LocalAdditionalMissionReward::describe(Fields<LocalAdditionalMissionReward>& f) {
    f("m_receivedRewardIds", &LocalAdditionalMissionReward::m_receivedRewardIds);
    f("m_additionalMissionRewardType", &LocalAdditionalMissionReward::m_additionalMissionRewardType);
}

void LocalMissions::describe(Fields<LocalMissions>& f) {
    f("m_additionalMissionReward", &LocalMissions::m_additionalMissionReward);
    f("m_missionClass", &LocalMissions::m_missionClass);
}

void LocalMission::initialize(int id, eMission missionType, int attemptsRequired) {
    // This is LocalMember's initialize, which the using declaration in the class keeps visible
    // beside this overload.
    initialize(id);
    m_missionType = missionType;
    m_attemptsRequired = attemptsRequired;
    reset();
}

void LocalMission::setAttemptsValue(int conditionValue01) {
    switch (m_missionType) {
    case eMission::GoldConsumption:
    case eMission::GemConsumption: m_attemptsValue = Zelnor::saturatedSum(m_attemptsValue, conditionValue01); break;
    // The level is a total, not an increase, so it replaces the value. If levels were added up,
    // reaching 4 and then 7 would give 11 and clear a mission for level 10 too early.
    case eMission::AccountLevelAchievement: m_attemptsValue = conditionValue01; break;
    default: m_attemptsValue = Zelnor::saturatedSum(m_attemptsValue, 1);
    }
}

void LocalMission::reset() {
    m_attemptsValue = 0;
    m_isReceivedReward = false;
}

bool LocalAdditionalMissionReward::isEnableReceieveReward(int missionClearCount) const {
    if (m_additionalMissionRewardType == eAdditionalMissionReward::None)
        return false;
    const auto rows = tableOf<AdditionalMissionRewardTable>().findRows(m_additionalMissionRewardType);
    // With bonuses at 3 and 5 missions and the first one received, a count of 4 answers false and
    // a count of 5 answers true.
    return std::ranges::any_of(
        rows, [&](const auto& row) { return !isReceived(row->id()) && missionClearCount >= row->attemptsRequired(); });
}

void LocalAdditionalMissionReward::checkValid(eAdditionalMissionReward type) {
    if (m_additionalMissionRewardType != type)
        SavedValues::replace("missions' bonus type", m_additionalMissionRewardType, type);
}

void LocalMissions::checkValid(eMissionClass missionClass, eAdditionalMissionReward additionalMissionRewardType) {
    if (m_missionClass != missionClass)
        SavedValues::replace("missions' class", m_missionClass, missionClass);
    m_additionalMissionReward.checkValid(additionalMissionRewardType);
    // The table is chosen by m_missionClass, so the class has to be corrected first; otherwise the
    // missions would be compared with the ids of another class.
    const auto table = GameTableHelper::instance().getTable(GameHelper::missionClassToTable(m_missionClass));
    SavedValues::leaveOutUnknown("mission", *this, [&](int id) { return table->existRow(id); });
}

void LocalMissions::initialize(eMissionClass missionClass, eAdditionalMissionReward additionalMissionRewardType) {
    m_missionClass = missionClass;
    m_additionalMissionReward.initialize(additionalMissionRewardType);
}

void LocalMissions::addMission(int id, eMission missionType, int attemptsRequired) {
    const auto mission = std::make_shared<LocalMission>();
    mission->initialize(id, missionType, attemptsRequired);
    addMember(mission);
}

bool LocalMissions::checkMission(eMission missionType, int conditionValue01, int conditionValue02) {
    bool isNewClear = false;
    for (const auto& mission : *this) {
        // Cleared missions are passed over, so their value stays put and a later event does not
        // report them as newly cleared again.
        if (mission->missionType() != missionType || mission->isClear() ||
            !isValidCondition(mission->id(), conditionValue01, conditionValue02))
            continue;
        mission->setAttemptsValue(conditionValue01);
        // The mission was not clear before this event, so being clear now means that this event
        // did it.
        isNewClear |= mission->isClear();
    }
    return isNewClear;
}

bool LocalMissions::isValidCondition(int missionId, int conditionValue01, int conditionValue02) const {
    const auto row =
        GameTableHelper::instance().getRow<MissionRow>(GameHelper::missionClassToTable(m_missionClass), missionId);
    if (!row) {
        Logx::error("Invalid mission condition, id {0}", missionId);
        return false;
    }
    // Other types have no condition to meet; for them the first value is at most an amount or a
    // level, which setAttemptsValue uses.
    if (row->missionType() != eMission::ClearStage)
        return true;
    const int minDifficulty = row->conditionValue01();
    const int stageId = row->conditionValue02();
    // A 0 in the row accepts anything. A row of difficulty 2 and stage 0 takes an event of
    // difficulty 3 on stage 14, while a row of difficulty 0 and stage 15 refuses it.
    return (minDifficulty == 0 || conditionValue01 >= minDifficulty) && (stageId == 0 || conditionValue02 == stageId);
}

int LocalMissions::getClearCount() const {
    return static_cast<int>(std::ranges::count_if(
        *this, [](const auto& mission) { return mission->isClear() && mission->isReceivedReward(); }));
}

bool LocalMissions::isEnableReceiveReward() const {
    // Claiming a mission's reward raises getClearCount, so a bonus can become available right
    // after the last mission reward has been taken.
    return findMemberLinq(std::mem_fn(&LocalMission::isEnableReceiveReward)) ||
           m_additionalMissionReward.isEnableReceieveReward(getClearCount());
}

void LocalMissions::reset() {
    forEachMembers(&LocalMission::reset);
    // The received bonuses go together with the missions: the claimed count starts again at 0, and
    // ids left over would block the bonuses of the new round.
    m_additionalMissionReward.reset();
}

} // namespace Game
