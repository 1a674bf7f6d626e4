#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/server/ranking/FirebaseRankData.h"
#include "zelnor/ui/scroll/UIScrollItem.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {
using namespace Zelnor;

// A name on one line, without the controls that would make it read as another. Other players choose theirs, so its
// label must also take no markup and cut it to fit.
std::string toPlainName(std::string name);
// Empty for a rank without a reward.
std::string rankRewardText(int rank);

// A player's line in the ranking.
class UIRankingScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        FirebaseRankDatas::Entry rankData;
    };

    static void describe(Fields<UIRankingScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;

private:
    void setRank(int rank) const;

    Ref<Image> m_bg;
    Ref<Image> m_rankIcon;
    Ref<Label> m_rank;
    Ref<Label> m_userName;
    Ref<Label> m_point;
    Ref<Label> m_rewardGem;
};

// How this week's list was read. A list that failed must not pass for an empty one.
enum class eRankingList { Read, Unreachable, Unreadable };

class UIRankingScrollView : public UIScrollView {
public:
    struct Data : BaseData {
        FirebaseRankDatas rankDatas;
        eRankingList state = eRankingList::Read;
    };

    static void describe(Fields<UIRankingScrollView>& f) {
        f("m_empty", &UIRankingScrollView::m_empty)("m_unreachable", &UIRankingScrollView::m_unreachable);
        f("m_unreadable", &UIRankingScrollView::m_unreadable);
    }

    void initialize(const BaseData& data) override;

private:
    // Shown in the place of an empty list.
    Ref<Object> m_empty;
    Ref<Object> m_unreachable;
    Ref<Object> m_unreadable;
};

} // namespace Game
