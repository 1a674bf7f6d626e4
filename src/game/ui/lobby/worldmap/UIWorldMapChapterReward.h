#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "zelnor/ui/gauge/UIGauge.h"

namespace Game {
using namespace Zelnor;

class LocalChapter;

// One of a chapter's gem rewards, with the share of the chapter that earns it.
class UIWorldMapChapterRewardItem : public Component {
public:
    static void describe(Fields<UIWorldMapChapterRewardItem>& f);

    void initialize(int percent, bool isReceived);

private:
    void setReceivedReward(bool isReceived);

    Ref<Image> m_icon;
    Ref<Object> m_check;
    Ref<Label> m_percentage;
};

// How much of a chapter is cleared, and its rewards.
class UIWorldMapChapterReward : public Component {
public:
    static void describe(Fields<UIWorldMapChapterReward>& f) {
        f("m_gauge", &UIWorldMapChapterReward::m_gauge)("m_items", &UIWorldMapChapterReward::m_items);
    }

    void initialize(const LocalChapter& chapter, int allDifficultyCount);

private:
    Ref<UIGauge> m_gauge;
    std::vector<Ref<UIWorldMapChapterRewardItem>> m_items;
};

} // namespace Game
