/*
 * Decides whether the player sees last week's reward or the button to enter this week's points,
 * and carries out either one. The window calls initialize with both entries, and an unclaimed
 * reward takes precedence over entering. Entering goes through an advert to the database, while
 * claiming marks the entry in the database and then pays from the local data. Both put up the
 * window's waiting cover through messages, and their later steps are static, because the answer
 * may come after the panel has gone.
 */
#include "game/ui/lobby/ranking/UIRankingMyStatus.h"

#include "game/platform/GameAdHelper.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/RankingPackets.h"
#include "game/server/ranking/FirebaseRankData.h"
#include "game/server/ranking/GameFireBaseDataBaseHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AccountTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"
#include "game/ui/common/currency/eUICurrencyPosition.h"
#include "game/ui/common/eUIMessage.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/store/PrefsKey.h"

namespace Game {

REGISTER_COMPONENT(UIRankingMyStatus);

void UIRankingMyStatus::LastWeekReward::describe(Fields<LastWeekReward>& f) {
    f("rootObject", &LastWeekReward::rootObject)("rewardIcon", &LastWeekReward::rewardIcon);
    f("rewardValue", &LastWeekReward::rewardValue)("rank", &LastWeekReward::rank);
}

void UIRankingMyStatus::describe(Fields<UIRankingMyStatus>& f) {
    using Self = UIRankingMyStatus;
    f("m_lastWeekReward", &Self::m_lastWeekReward)("m_info", &Self::m_info)("m_lastWeekUnread",
                                                                            &Self::m_lastWeekUnread);
    f("m_registRanking", &Self::m_registRanking)("m_reregistRanking", &Self::m_reregistRanking);
    f.method("onRegistRanking", &Self::onRegistRanking).method("onReceiveReward", &Self::onReceiveReward);
}

void UIRankingMyStatus::setEmptyStatus() const {
    setAllActive({m_lastWeekReward.rootObject, &m_registRanking->object(), &m_reregistRanking->object(), m_info,
                  m_lastWeekUnread},
                 false);
}

void UIRankingMyStatus::showLastWeekUnread() const {
    m_info->setActive(false);
    m_lastWeekUnread->setActive(true);
}

void UIRankingMyStatus::initialize(const FirebaseRankData* thisWeekMyRankData,
                                   const FirebaseRankData* lastWeekMyRankData, int curPoint, eRankingList thisWeek) {
    m_curPoint = curPoint;
    m_thisWeek = thisWeek;
    // Cleared on each fill, so that an amount from an earlier list does not linger;
    // showLastWeekReward sets it again.
    m_lastWeekRewardGem = 0;
    m_isListed = thisWeekMyRankData != nullptr;
    // When the player is not listed, the points saved in the preferences stand in for the entry.
    const int registered = m_isListed ? thisWeekMyRankData->point() : PrefsHelper::getInt(PrefsKey::MyRankingPoint);
    // Without a list, entering says why it cannot be done.
    const bool canEnter = thisWeek != eRankingList::Read || registered < curPoint;
    // Points can be entered again only when they have grown. With 500 registered and 500 now both
    // buttons are disabled, and 501 enables them.
    m_registRanking->setInteractable(canEnter);
    m_reregistRanking->setInteractable(canEnter);

    const FirebaseRankData* last = lastWeekMyRankData;
    // A reward is offered only for an entry that has a rank, is not yet marked as received and
    // whose rank is in the reward table. A player of rank 5 who has already received it goes
    // straight to registration.
    if (last && last->rank != 0 && last->received() != 1 && tableOf<RankingRewardTable>().isReward(last->rank))
        showLastWeekReward(*last);
    else
        showRegistration();
}

void UIRankingMyStatus::showLastWeekReward(const FirebaseRankData& entry) {
    setEmptyStatus();
    // The uuid and the gems are copied out because onReceiveReward runs on a later press, when the
    // entry is no longer at hand.
    m_lastWeekMyUuid = entry.uuid();
    m_lastWeekRewardGem = rowOf<RankingRewardRow>(entry.rank)->rewardGem();
    m_lastWeekReward.rootObject->setActive(true);
    m_lastWeekReward.rewardValue->text = StringHelper::toX(m_lastWeekRewardGem);
    m_lastWeekReward.rank->text = StringHelper::get("ordinal_number", entry.rank);
}

void UIRankingMyStatus::showRegistration() const {
    // Everything is hidden first, so that only the hint and one of the two buttons end up visible.
    setEmptyStatus();
    m_info->setActive(true);
    (m_isListed ? m_reregistRanking : m_registRanking)->setActive(true);
}

void UIRankingMyStatus::onRegistRanking() {
    // Before the advert, which would be watched for nothing.
    if (m_thisWeek != eRankingList::Read)
        return GameUIHelper::getInstance()->createToastMsg(
            stringCode(m_thisWeek == eRankingList::Unreadable ? "ranking_this_week_unread" : "ranking_unreachable"));
    // Equal points are turned away as well, so that no advert is shown for an entry that changes
    // nothing.
    if (PrefsHelper::getInt(PrefsKey::MyRankingPoint) >= m_curPoint)
        return;
    // The points are copied at the press, so the value entered is the one from before the advert.
    // An advert that does not succeed enters nothing.
    GameAdHelper::getInstance()->showReward([point = m_curPoint](bool isSuccess) {
        if (isSuccess)
            regist(point);
    });
}

void UIRankingMyStatus::regist(int point) {
    sendMessage(eUIMessage::SetActiveRankingWindowWait, true);
    auto& database = GameFireBaseDataBaseHelper::instance();
    database.registRank(database.createMyRankData(point), true, [](bool isSuccess) {
        // The cover goes off before the refresh, because the reload puts it on again; in the other
        // order the reload would lose its cover. The reload follows a failure too.
        sendMessage(eUIMessage::SetActiveRankingWindowWait, false);
        sendMessage(eUIMessage::RefreshRankingWindow);
        if (isSuccess)
            GameFirebaseHelper::instance().logRegistRanking();
        else
            GameUIHelper::getInstance()->createToastMsg(stringCode("ranking_unreachable"));
    });
}

// The entry is marked first and only that pays, so that no failure lets a week be claimed twice.
void UIRankingMyStatus::onReceiveReward() {
    sendMessage(eUIMessage::SetActiveRankingWindowWait, true);
    // The gems are copied, since initialize may set m_lastWeekRewardGem back to 0 before the
    // answer comes. A marked entry is paid even when the panel has gone, as it cannot be claimed
    // again; a failure is only reported while the panel exists.
    const auto onAnswer = [rewardGem = m_lastWeekRewardGem, panel = Ref(this)](bool isMarked) {
        sendMessage(eUIMessage::SetActiveRankingWindowWait, false);
        if (isMarked) {
            payReward(rewardGem, panel);
        } else if (panel) {
            GameUIHelper::getInstance()->createToastMsg(stringCode("ranking_claim_failed"));
            sendMessage(eUIMessage::RefreshRankingWindow);
        }
    };
    GameFireBaseDataBaseHelper::instance().receiveReward(m_lastWeekMyUuid, onAnswer);
}

// The window may have closed while the database was asked.
void UIRankingMyStatus::payReward(int rewardGem, Ref<UIRankingMyStatus> panel) {
    GameLocalDataHelper::getInstance()->request(Req_ReceiveRankingReward{.rewardGem = rewardGem}, [&](const auto& res) {
        if (res.gem)
            SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.gem,
                                     panel ? panel->m_lastWeekReward.rewardIcon : nullptr);
    });
    // Uses m_isListed from the last initialize, so the right button appears without reading the
    // lists again.
    if (panel)
        panel->showRegistration();
    // Outside the check for the panel, so that the badge is updated even after the window has
    // closed.
    GameUINotificationHelper::getInstance()->refresh(eNotification::RankingReward);
}

} // namespace Game
