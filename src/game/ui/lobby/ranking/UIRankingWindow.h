#pragma once

#include "engine/ui/Label.h"
#include "game/server/ranking/RankingWeek.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "game/ui/lobby/ranking/UIRankingMyRank.h"
#include "game/ui/lobby/ranking/UIRankingMyStatus.h"
#include "game/ui/lobby/ranking/UIRankingScrollView.h"
#include "zelnor/time/DateTime.h"

namespace Game {

// Counts down to the end of the week, and has the window reload then.
class UIRankingLeftTime : public UIComponent {
public:
    static void describe(Fields<UIRankingLeftTime>& f) { f("m_leftTime", &UIRankingLeftTime::m_leftTime); }

    void initialize();
    // 0, which a failed read answers, starts no count-down.
    void setResetTime(Ticks resetTime);

private:
    Routine coCountDown(Ticks resetTime);

    Ref<Label> m_leftTime;
};

// Marks what is for developers only, and is never shown.
class UIRankingDebug : public UIComponent {
public:
    void onCreated() override { object().setActive(false); }
};

// This week's ranking, and the player's place in it.
class UIRankingWindow : public UIGameWindow {
public:
    static void describe(Fields<UIRankingWindow>& f);

    void onCreated() override;
    void initialize(const UIWidgetData& data) override;
    void refresh() override { getThisWeekRank(true); }
    void onInfo();

private:
    void getThisWeekRank(bool isImmediately);
    void show(const RankingWeek::List& thisWeekList, eRankingList state, const RankingWeek::List& lastWeekList,
              Ticks resetTime, int point) const;
    static void requestGetRankingPoint(const std::function<void(int point)>& callback);
    void setActiveWaiting(bool isActive) { m_waiting->setActive(isActive); }

    Ref<UIRankingScrollView> m_scrollView;
    Ref<UIRankingLeftTime> m_leftTime;
    Ref<UIRankingMyStatus> m_myStatus;
    Ref<UIRankingMyRank> m_myRank;
    Ref<Object> m_waiting;
};

} // namespace Game
