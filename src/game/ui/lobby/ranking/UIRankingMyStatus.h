#pragma once

#include "engine/ui/Label.h"
#include "game/ui/lobby/ranking/UIRankingScrollView.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {
using namespace Zelnor;

// What the player can do in the ranking: claim last week's reward, or else enter this week's points.
class UIRankingMyStatus : public UIComponent {
public:
    struct LastWeekReward {
        static void describe(Fields<LastWeekReward>& f);

        Ref<Object> rootObject;
        Ref<Object> rewardIcon;
        Ref<Label> rewardValue;
        Ref<Label> rank;
    };

    static void describe(Fields<UIRankingMyStatus>& f);

    void setEmptyStatus() const;
    // An entry is null when the player is not in that week's list. When this week's list could not be read,
    // entering says why.
    void initialize(const FirebaseRankData* thisWeekMyRankData, const FirebaseRankData* lastWeekMyRankData,
                    int curPoint, eRankingList thisWeek);
    // In the place of the hint: last week's list could not be read, so that no reward of it can be claimed.
    void showLastWeekUnread() const;
    void onRegistRanking();
    void onReceiveReward();

private:
    void showLastWeekReward(const FirebaseRankData& entry);
    void showRegistration() const;
    static void regist(int point);
    static void payReward(int rewardGem, Ref<UIRankingMyStatus> panel);

    LastWeekReward m_lastWeekReward;
    Ref<UIInteractableButton> m_registRanking;
    Ref<UIInteractableButton> m_reregistRanking;
    Ref<Object> m_info;
    Ref<Object> m_lastWeekUnread;
    int m_curPoint = 0;
    int m_lastWeekRewardGem = 0;
    std::string m_lastWeekMyUuid;
    bool m_isListed = false;
    eRankingList m_thisWeek = eRankingList::Read;
};

} // namespace Game
