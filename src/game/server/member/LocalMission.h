#pragma once

#include "game/common/ProgressEnums.h"
#include "zelnor/store/LocalMember.h"

namespace Game {
using namespace Zelnor;

// The progress of one mission.
class LocalMission : public LocalMember {
public:
    static void describe(Fields<LocalMission>& f);

    using LocalMember::initialize;
    void initialize(int id, eMission missionType, int attemptsRequired);

    eMission missionType() const { return m_missionType; }
    int attemptsRequired() const { return m_attemptsRequired; }
    int attemptsValue() const { return m_attemptsValue; }
    bool isClear() const { return m_attemptsValue >= m_attemptsRequired; }
    bool isReceivedReward() const { return m_isReceivedReward; }
    bool isEnableReceiveReward() const { return isClear() && !m_isReceivedReward; }

    // Counts one event: an amount spent, a level reached, or else one more attempt.
    void setAttemptsValue(int conditionValue01);
    void setReceivedReward() { m_isReceivedReward = true; }
    void reset();

private:
    eMission m_missionType = eMission::None;
    int m_attemptsRequired = 0;
    int m_attemptsValue = 0;
    bool m_isReceivedReward = false;
};

// Which bonuses for the number of claimed missions have been paid.
class LocalAdditionalMissionReward {
public:
    static void describe(Fields<LocalAdditionalMissionReward>& f);

    void initialize(eAdditionalMissionReward type) { m_additionalMissionRewardType = type; }
    void checkValid(eAdditionalMissionReward type);

    eAdditionalMissionReward additionalMissionRewardType() const { return m_additionalMissionRewardType; }
    bool isReceived(int id) const { return m_receivedRewardIds.contains(id); }
    void addReceived(int id) { m_receivedRewardIds.insert(id); }
    bool isEnableReceieveReward(int missionClearCount) const;
    void reset() { m_receivedRewardIds.clear(); }

private:
    OrderedSet<int> m_receivedRewardIds;
    eAdditionalMissionReward m_additionalMissionRewardType = eAdditionalMissionReward::None;
};

// The daily, weekly or account missions.
class LocalMissions : public LocalMembers<LocalMission> {
public:
    static void describe(Fields<LocalMissions>& f);

    void initialize(eMissionClass missionClass, eAdditionalMissionReward additionalMissionRewardType);
    void addMission(int id, eMission missionType, int attemptsRequired);
    // The list's class and bonus type are those of its place in the block; missions that its table lacks are left out.
    void checkValid(eMissionClass missionClass, eAdditionalMissionReward additionalMissionRewardType);

    eMissionClass missionClass() const { return m_missionClass; }
    LocalAdditionalMissionReward& additionalMissionReward() { return m_additionalMissionReward; }
    const LocalAdditionalMissionReward& additionalMissionReward() const { return m_additionalMissionReward; }

    // Whether the event cleared a mission.
    bool checkMission(eMission missionType, int conditionValue01, int conditionValue02);
    bool isValidCondition(int missionId, int conditionValue01, int conditionValue02) const;
    // Cleared and claimed.
    int getClearCount() const;
    bool isEnableReceiveReward() const;
    void reset();

private:
    LocalAdditionalMissionReward m_additionalMissionReward;
    eMissionClass m_missionClass = eMissionClass::Daily;
};

} // namespace Game
