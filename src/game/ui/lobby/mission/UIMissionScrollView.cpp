/*
 * Builds the list of missions and runs each entry, from showing progress to claiming rewards or
 * leading the player to the right place. initMission sorts the missions and adds an item for each
 * one that has a table row, and the item fills its widgets from the mission and that row. A claim
 * goes out as a request, and a successful reply updates the item, announces the new clear count by
 * message and posts the currency gained. The move button goes by mission type instead, and either
 * leaves the window or switches its tab.
 */
#include "game/ui/lobby/mission/UIMissionScrollView.h"

#include "game/common/EntityEnums.h"
#include "game/common/GameHelper.h"
#include "game/common/ItemEnums.h"
#include "game/common/ResourceIds.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalMission.h"
#include "game/server/packet/MissionPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/MissionTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"
#include "game/ui/common/currency/eUICurrencyPosition.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/common/window/LobbyWindowLinks.h"
#include "game/ui/lobby/LobbyWidgets.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "zelnor/common/Logx.h"
#include "zelnor/ui/window/UIWindow.h"

namespace Game {

REGISTER_COMPONENT(UIMissionScrollView);
REGISTER_COMPONENT(UIMissionScrollItem);

void UIMissionScrollView::initMission(const LocalMissions& missions) {
    auto sorted = missions.getMemberEnumerator();
    // The key is a pair compared from left to right, with false before true: a claimable mission
    // gives (false, false), an unfinished one (false, true), and a claimed one starts with true.
    // The stable sort keeps the given order among equal keys.
    std::ranges::stable_sort(
        sorted, {}, [](const auto& mission) { return std::pair(mission->isReceivedReward(), !mission->isClear()); });

    UIMissionScrollItem::Data item;
    item.missionClass = missions.missionClass();
    item.table = GameHelper::missionClassToTable(item.missionClass);
    for (const auto& mission : sorted) {
        item.mission = mission;
        // The item reads its row without a null check, so a mission that has no row must be left
        // out here.
        if (GameTableHelper::instance().getTable(item.table)->existRow(mission->id()))
            addItem(item);
        else
            Logx::trace("Failed add mission item, mission row is null");
    }
}

void UIMissionScrollItem::describe(Fields<UIMissionScrollItem>& f) {
    using Self = UIMissionScrollItem;
    f("m_desc", &Self::m_desc)("m_progress", &Self::m_progress)("m_progressBar", &Self::m_progressBar);
    f("m_rewardGem", &Self::m_rewardGem)("m_rewardGold", &Self::m_rewardGold)("m_rewardStatus", &Self::m_rewardStatus);
    f.method("onReceiveReward", &Self::onReceiveReward).method("onMove", &Self::onMove);
}

void UIMissionScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(scrollView, data, itemIndex);
    const LocalMission& mission = *data.as<Data>().mission;
    const auto row = GameTableHelper::instance().getRow<MissionRow>(data.as<Data>().table, mission.id());
    m_missionClass = data.as<Data>().missionClass;
    m_missionId = mission.id();
    m_missionType = row->missionType();

    m_desc->text = StringHelper::getMissionDesc(*row);
    m_progress->text = formatText("{0}/{1}", mission.attemptsValue(), mission.attemptsRequired());
    // 3 of 10 attempts gives 0.3, where integer division without the casts would give 0. A clear
    // mission is shown full without dividing.
    m_progressBar->setFillAmount(mission.isClear() ? 1
                                                   : static_cast<float>(mission.attemptsValue()) /
                                                         static_cast<float>(mission.attemptsRequired()));
    m_rewardGold.value->text = StringHelper::toString(row->rewardGold(), "N0");
    // The gem amount comes from AccountMissionRow, so the other classes hide the gem reward.
    m_rewardGem.rootObject->setActive(m_missionClass == eMissionClass::Account);
    if (m_missionClass == eMissionClass::Account)
        m_rewardGem.value->text = StringHelper::toString(rowOf<AccountMissionRow>(m_missionId)->rewardGem(), "N0");
    // This must follow the assignment of m_missionType, which it reads.
    setReceiveRewardStatus(mission.isReceivedReward(), mission.isClear());
}

// Exactly one of complete, receive and move is shown: complete once received, receive when clear
// but unclaimed, move otherwise.
void UIMissionScrollItem::setReceiveRewardStatus(bool isReceived, bool isClear) const {
    setAllActive({m_rewardGem.check, m_rewardGold.check, m_rewardStatus.complete}, isReceived);
    m_rewardStatus.receive->setActive(!isReceived && isClear);
    // go does nothing for Login, so that mission's move button cannot be pressed.
    m_rewardStatus.move->setInteractable(m_missionType != eMission::Login);
    m_rewardStatus.move->setActive(!isReceived && !isClear);
}

void UIMissionScrollItem::onReceiveReward() {
    GameLocalDataHelper::getInstance()->request(
        Req_ReceiveMissionReward{.missionClass = m_missionClass, .missionId = m_missionId}, [this](const auto& res) {
            if (res.isSuccess())
                onReceived(res);
        });
}

void UIMissionScrollItem::onReceived(const Res_ReceiveMissionReward& res) const {
    setReceiveRewardStatus(true, true);
    // UIMissionAdditionalReward listens for this and updates its bonuses with the count from the
    // reply.
    sendMessage(eUIMessage::ClearMission, m_missionClass, res.clearCount);
    if (res.gold)
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.gold, m_rewardGold.rootObject);
    if (res.gem)
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.gem, m_rewardGem.rootObject);
    GameUINotificationHelper::getInstance()->refreshMission(m_missionClass);
}

void UIMissionScrollItem::go(eMission missionType) {
    const Ref<GameUIHelper> ui = GameUIHelper::getInstance();
    // Each route to another window closes this one first. ClearDailyMission does not, since it
    // changes the tab of the window that is already open.
    const auto leave = [&] { ui->closeWindow(enumName(eResource::UIMissionWindow)); };
    switch (missionType) {
    case eMission::ClearStage:
    case eMission::ConstructionTower:
    case eMission::SpawnSoldier:
    case eMission::UseHeroSkill: leave(); return requestQuickBattleStageId(goToStage);
    case eMission::Draw: leave(); return ui->openShopWindow(eShop::Draw, UIWindowData::eInactiveCurrent::Immediately);
    case eMission::GoldConsumption:
    case eMission::GemConsumption:
        leave();
        return ui->openShopWindow(eShop::General, UIWindowData::eInactiveCurrent::Immediately);
    case eMission::AccountLevelAchievement: leave(); return ui->openOrganizeWindow(eEntity::None);
    case eMission::ClearDailyMission: return sendMessage(eUIMessage::SetMissionWindowTab, eMissionTab::DailyMission);
    case eMission::Login:
    case eMission::None: return;
    }
}

} // namespace Game
