/*
 * Loads the ranking and hands it to the parts of the window. One load asks in turn for this week's
 * list, last week's list and the player's points, and show then fills the scroll view, the
 * player's row, the status panel and the countdown. The status panel reaches the window only
 * through messages, for the waiting cover and for a reload. The end of the countdown sends the
 * same reload message, and the new load starts the next countdown.
 */
#include "game/ui/lobby/ranking/UIRankingWindow.h"

#include "game/common/ResourceIds.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/RankingPackets.h"
#include "game/server/ranking/GameFireBaseDataBaseHelper.h"
#include "game/server/ranking/RankingWeek.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/LeftTime.h"
#include "zelnor/time/DateTime.h"
#include "zelnor/ui/core/UICanvasGroup.h"
#include "zelnor/ui/window/UIWindow.h"

namespace Game {

REGISTER_COMPONENT(UIRankingWindow);
REGISTER_COMPONENT(UIRankingLeftTime);
REGISTER_COMPONENT(UIRankingDebug);

namespace {

// A list that could not be read becomes an empty one, so that show can search both weeks without a
// null check.
FirebaseRankDatas sorted(const RankingWeek::List& list) {
    return list ? list->sort() : FirebaseRankDatas();
}

} // namespace

void UIRankingLeftTime::initialize() {
    // A countdown still running from an earlier load would write to the same label and ask for a
    // second reload.
    stopAllRoutines();
    m_leftTime->text.clear();
}

void UIRankingLeftTime::setResetTime(Ticks resetTime) {
    initialize();
    if (resetTime != 0)
        startRoutine(coCountDown(resetTime));
}

Routine UIRankingLeftTime::coCountDown(Ticks resetTime) {
    co_await coShowLeftTime(m_leftTime, DateTime(resetTime));
    sendMessage(eUIMessage::RefreshRankingWindow);
}

void UIRankingWindow::describe(Fields<UIRankingWindow>& f) {
    using Self = UIRankingWindow;
    f("m_scrollView", &Self::m_scrollView)("m_leftTime", &Self::m_leftTime)("m_myStatus", &Self::m_myStatus);
    f("m_myRank", &Self::m_myRank)("m_waiting", &Self::m_waiting);
    f.method("onInfo", &Self::onInfo);
}

void UIRankingWindow::onCreated() {
    registMessage(eUIMessage::SetActiveRankingWindowWait, &UIRankingWindow::setActiveWaiting);
    registMessage(eUIMessage::RefreshRankingWindow, &UIRankingWindow::refresh);
}

void UIRankingWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    // The parts are blanked before the load, since show fills them only after all the answers have
    // come.
    m_myRank->setEmptyStatus();
    m_myStatus->setEmptyStatus();
    m_leftTime->initialize();
    getThisWeekRank(false);
}

void UIRankingWindow::getThisWeekRank(bool isImmediately) {
    setActiveWaiting(true);
    const auto onThisWeek = [this](RankingWeek::List thisWeek, Ticks resetTime, bool isUnreadable) {
        using enum eRankingList;
        // A null list is Unreadable when the database says so, and Unreachable in every other
        // case.
        const eRankingList state = thisWeek ? Read : isUnreadable ? Unreadable : Unreachable;
        const auto onLastWeek = [=, this](RankingWeek::List lastWeek) {
            // Reached on both paths, with or without last week's list, so the cover comes off
            // after a failed read too.
            setActiveWaiting(false);
            requestGetRankingPoint([&](int point) { show(thisWeek, state, lastWeek, resetTime, point); });
        };
        // The player would only wait longer to learn that there is no list to show.
        if (!thisWeek)
            return onLastWeek(nullptr);
        GameFireBaseDataBaseHelper::instance().getLastWeekRank(boundTo(this, onLastWeek));
    };
    GameFireBaseDataBaseHelper::instance().getData(isImmediately, boundTo(this, onThisWeek));
}

void UIRankingWindow::requestGetRankingPoint(const std::function<void(int point)>& callback) {
    GameLocalDataHelper::getInstance()->request(Req_GetRankingPoint{}, [&](const auto& res) {
        // When this request fails, show is not called and the window keeps what it displayed
        // before.
        if (res.isSuccess())
            callback(res.point);
    });
}

// A list that could not be read is null. Last week's costs only its own part: its reward and the badge.
void UIRankingWindow::show(const RankingWeek::List& thisWeekList, eRankingList state,
                           const RankingWeek::List& lastWeekList, Ticks resetTime, int point) const {
    const FirebaseRankDatas thisWeek = sorted(thisWeekList);
    const FirebaseRankDatas lastWeek = sorted(lastWeekList);
    UIRankingScrollView::Data list;
    list.rankDatas = thisWeek;
    list.state = state;
    m_scrollView->initialize(list);
    const std::string& myUuid = GameFireBaseDataBaseHelper::instance().myUuid();
    // findData gives null when the player is not in the list, which both initialize methods take
    // as not listed.
    m_myRank->initialize(thisWeek.findData(myUuid).get(), point);
    m_myStatus->initialize(thisWeek.findData(myUuid).get(), lastWeek.findData(myUuid).get(), point, state);
    // Must come after initialize, which hides this note and shows the hint that the note replaces.
    // When this week's list failed too, the scroll view already tells of the failure.
    if (thisWeekList && !lastWeekList)
        m_myStatus->showLastWeekUnread();
    m_leftTime->setResetTime(resetTime);
    // Without last week's list the badge stays as it is, because an empty list would look as if
    // there were no reward to claim.
    if (lastWeekList)
        GameUINotificationHelper::getInstance()->refresh(eNotification::RankingReward, Args(lastWeek));
}

void UIRankingWindow::onInfo() {
    GameUIHelper::getInstance()->openGameWindow(GameUIHelper::makeWindowData(
        eResource::UIRankingInfoWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None));
}

} // namespace Game
