/*
 * Shows a strip of bonus rewards over a mission list and lets the player claim each one once
 * enough missions have been claimed. The strip's initialize hands one reward row to each slot, and
 * the slot works out its status from the received flag and the clear count. Later a ClearMission
 * message brings each new count through onClearMission to the slots, which can then move from
 * Default to EnableReceive. A claim goes out as a request, and a successful reply moves the slot
 * to Received. A slot must be initialized before it reacts, as status None is passed over.
 */
#include "game/ui/lobby/mission/UIMissionAdditionalReward.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalMission.h"
#include "game/server/packet/MissionPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/MissionTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"
#include "game/ui/common/currency/eUICurrencyPosition.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/LobbyWidgets.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIMissionAdditionalReward);
REGISTER_COMPONENT(UIMissionAdditionalRewardData);

void UIMissionAdditionalReward::describe(Fields<UIMissionAdditionalReward>& f) {
    using Self = UIMissionAdditionalReward;
    f("m_rewardType", &Self::m_rewardType)("m_clearMissionCount", &Self::m_clearMissionCount)("m_datas",
                                                                                              &Self::m_datas);
}

void UIMissionAdditionalReward::onCreated() {
    registMessage(eUIMessage::ClearMission, &UIMissionAdditionalReward::onClearMission);
}

void UIMissionAdditionalReward::initialize(const LocalAdditionalMissionReward& reward, int clearCount,
                                           eMissionClass missionClass) {
    initDatas(reward, clearCount, missionClass);
    setClearCount(clearCount);
}

void UIMissionAdditionalReward::initDatas(const LocalAdditionalMissionReward& reward, int clearCount,
                                          eMissionClass missionClass) {
    m_missionClass = missionClass;
    // Row i fills slot i, so the order of these ids decides which slot shows which bonus.
    const std::vector<int> ids = tableOf<AdditionalMissionRewardTable>().findIds(m_rewardType);
    if (ids.size() > m_datas.size())
        Logx::error("{0} has {1} slots for {2} {3} bonuses", object().path(), m_datas.size(), ids.size(), m_rewardType);
    // The smaller size bounds the loop: with 5 rows and 4 slots, the first 4 rows are shown and
    // the error above is logged. With 3 rows, the fourth slot is left at status None, which
    // onEnabled and checkClearCount both ignore.
    for (std::size_t i = 0; i < std::min(ids.size(), m_datas.size()); ++i)
        m_datas[i]->initialize(ids[i], reward.isReceived(ids[i]), clearCount, missionClass);
}

void UIMissionAdditionalReward::setClearCount(int clearCount) const {
    m_clearMissionCount->text = StringHelper::get("clear_mission_count", clearCount);
}

void UIMissionAdditionalReward::onClearMission(eMissionClass missionClass, int clearCount) {
    // m_missionClass is empty until initDatas has run, and an empty optional differs from every
    // class, so earlier messages are dropped too.
    if (missionClass != m_missionClass)
        return;
    setClearCount(clearCount);
    for (const auto& slot : m_datas)
        slot->checkClearCount(missionClass, clearCount);
}

void UIMissionAdditionalRewardData::describe(Fields<UIMissionAdditionalRewardData>& f) {
    using Self = UIMissionAdditionalRewardData;
    f("m_gaugeAnimator", &Self::m_gaugeAnimator)("m_rewardAnimator", &Self::m_rewardAnimator);
    f("m_rewarcValue", &Self::m_rewarcValue)("m_receiveReward", &Self::m_receiveReward)("m_clearCount",
                                                                                        &Self::m_clearCount);
    f.method("onReceive", &Self::onReceive);
}

// Puts the animators back to the end pose of the present status when the component is enabled.
// Time 1 skips the motion and the fill sound.
void UIMissionAdditionalRewardData::onEnabled() {
    if (m_status != eStatus::None)
        setStatus(m_status, 1);
}

void UIMissionAdditionalRewardData::initialize(int id, bool isReceived, int clearCount, eMissionClass missionClass) {
    m_additionalMissionRewardId = id;
    m_missionClass = missionClass;
    const auto row = rowOf<AdditionalMissionRewardRow>(id);
    m_rewarcValue->text = StringHelper::toX(row->rewardGem());
    m_clearCount->text = std::to_string(row->attemptsRequired());
    // The received flag wins over the count. With 5 attempts required, a count of 4 gives Default
    // and 5 gives EnableReceive.
    if (isReceived)
        setStatus(eStatus::Received, 1);
    else
        setStatus(clearCount < row->attemptsRequired() ? eStatus::Default : eStatus::EnableReceive, 1);
}

// normalizedTime is where the clips start: 0 plays them from the beginning, 1 shows their end at
// once. Default ignores it.
void UIMissionAdditionalRewardData::setStatus(eStatus status, float normalizedTime) {
    m_status = status;
    m_receiveReward->setInteractable(status == eStatus::EnableReceive);
    if (status == eStatus::Default) {
        m_gaugeAnimator->play(enumName(eGaugeMotion::Default));
        m_rewardAnimator->play(enumName(eRewardMotion::Default));
        return;
    }
    const eRewardMotion motion = status == eStatus::Received ? eRewardMotion::Received : eRewardMotion::EnableReceive;
    m_gaugeAnimator->play(enumName(eGaugeMotion::Active), normalizedTime);
    m_rewardAnimator->play(enumName(motion), normalizedTime);
    if (normalizedTime < 1)
        playGaugeFillSound();
}

// A slot can move on only from Default, so one that is claimable or claimed does not replay its
// motion when the count rises again. Time 0 lets the gauge fill be seen and heard.
void UIMissionAdditionalRewardData::checkClearCount(eMissionClass missionClass, int clearCount) {
    if (missionClass == m_missionClass && m_status == eStatus::Default &&
        clearCount >= rowOf<AdditionalMissionRewardRow>(m_additionalMissionRewardId)->attemptsRequired())
        setStatus(eStatus::EnableReceive, 0);
}

void UIMissionAdditionalRewardData::onReceive() {
    const Req_ReceiveAdditionalMissionReward req{.missionClass = m_missionClass,
                                                 .additionalMissionRewardId = m_additionalMissionRewardId};
    GameLocalDataHelper::getInstance()->request(req, [this](const auto& res) {
        // A failed reply leaves the slot in EnableReceive, so the button still works for another
        // try.
        if (!res.isSuccess())
            return;
        setStatus(eStatus::Received, 1);
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.gem, &m_receiveReward->object());
        GameUINotificationHelper::getInstance()->refreshMission(m_missionClass);
    });
}

} // namespace Game
