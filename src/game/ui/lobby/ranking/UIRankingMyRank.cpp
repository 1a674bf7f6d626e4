/*
 * Fills the player's own row from the best source there is. An entry in this week's list comes
 * first, then the rank and points saved in the preferences, and failing both the row says that the
 * player is not registered. Each initialize starts from setEmptyStatus, so that nothing of an
 * earlier fill stays behind.
 */
#include "game/ui/lobby/ranking/UIRankingMyRank.h"

#include "game/platform/GameSocialHelper.h"
#include "game/server/ranking/FirebaseRankData.h"
#include "game/ui/lobby/ranking/UIRankingScrollView.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/store/PrefsKey.h"

namespace Game {

REGISTER_COMPONENT(UIRankingMyRank);

namespace {
// Tints the row's blue card to the slate of the windows while the player has no place.
constexpr Color unplacedTint{0.84f, 0.32f, 0.33f, 1};
// Points already entered are dimmed, light enough to read on the blue card.
constexpr Color enteredPointColor{0.74f, 0.78f, 0.85f, 1};
} // namespace

void UIRankingMyRank::describe(Fields<UIRankingMyRank>& f) {
    using Self = UIRankingMyRank;
    f("m_bg", &Self::m_bg)("m_rank", &Self::m_rank)("m_notRegisted", &Self::m_notRegisted);
    f("m_userName", &Self::m_userName)("m_registeredPoint", &Self::m_registeredPoint);
    f("m_curPoint", &Self::m_curPoint)("m_rewardGem", &Self::m_rewardGem);
}

void UIRankingMyRank::setEmptyStatus() const {
    m_bg->color = unplacedTint;
    for (const Ref<Label>& label : {m_rank, m_userName, m_registeredPoint, m_curPoint})
        label->text = "-";
    m_registeredPoint->color = m_oriRegisteredPointColor;
    m_rank->object().setActive(true);
    setAllActive({m_notRegisted, m_rewardGem.rootObject}, false);
}

void UIRankingMyRank::initialize(const FirebaseRankData* thisWeekMyRankData, int curPoint) const {
    setEmptyStatus();
    m_curPoint->text = std::to_string(curPoint);
    m_userName->text =
        toPlainName(thisWeekMyRankData ? thisWeekMyRankData->userName() : GameSocialHelper::getInstance()->getName());
    // Only a listed entry can show a reward or dimmed points. With 500 points entered and 500 now,
    // the entered points are dimmed; with 620 now, they keep the label's own colour.
    if (thisWeekMyRankData) {
        setRegistered(thisWeekMyRankData->rank, thisWeekMyRankData->point());
        if (thisWeekMyRankData->point() == curPoint)
            m_registeredPoint->color = enteredPointColor;
        m_rewardGem.value->text = rankRewardText(thisWeekMyRankData->rank);
        m_rewardGem.rootObject->setActive(!m_rewardGem.value->text.empty());
    } else if (const int savedRank = PrefsHelper::getInt(PrefsKey::MyRanking); savedRank > 0) {
        // The saved place fills in when the list has no entry or could not be read, and it shows
        // no reward.
        setRegistered(savedRank, PrefsHelper::getInt(PrefsKey::MyRankingPoint));
    } else {
        // The points entered stay at "-" here, while the current points and the name are already
        // filled in.
        m_rank->object().setActive(false);
        m_notRegisted->setActive(true);
    }
}

void UIRankingMyRank::setRegistered(int rank, int point) const {
    // White leaves the card's own blue, undoing the tint from setEmptyStatus.
    m_bg->color = {1, 1, 1, 1};
    m_rank->text = std::to_string(rank);
    m_registeredPoint->text = std::to_string(point);
}

} // namespace Game
