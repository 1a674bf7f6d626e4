/*
 * Lights the badge from last week's ranks, which come with the refresh message or are fetched when
 * it has none, and both ways end in the same test in show().
 */
#include "game/ui/common/badge/UIRankingRewardNotification.h"

#include "game/server/ranking/GameFireBaseDataBaseHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AccountTables.h"

namespace Game {

REGISTER_COMPONENT(UIRankingRewardNotification);

void UIRankingRewardNotification::refresh(const Args& args) {
    // Past UIGameNotification, which would ask even when the message brings last week's ranks.
    UINotification::refresh(args); // NOLINT(bugprone-parent-virtual-call)
    if (const auto* lastWeek = args.find<FirebaseRankDatas>(0))
        show(*lastWeek);
    else
        ask();
}

void UIRankingRewardNotification::ask() {
    GameFireBaseDataBaseHelper::instance().getLastWeekRank(boundTo(this, [this](const RankingWeek::List& lastWeek) {
        // A null list leaves the badge in the state it had.
        if (lastWeek)
            show(*lastWeek);
    }));
}

void UIRankingRewardNotification::show(const FirebaseRankDatas& lastWeek) {
    const auto mine = lastWeek.sort().findData(GameFireBaseDataBaseHelper::instance().myUuid());
    // A player missing from the list, a rank of 0 or less, or a received() of 1 switches the badge
    // off.
    setActive(mine && mine->rank > 0 && mine->received() != 1 && tableOf<RankingRewardTable>().isReward(mine->rank));
}

} // namespace Game
