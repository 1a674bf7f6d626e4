#pragma once

#include "engine/ui/Image.h"
#include "game/common/EntityEnums.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {
using namespace Zelnor;

// A monster's portrait, with a star for each step of its rank.
class UIStageMonsterScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        int monsterId = 0;
    };

    static void describe(Fields<UIStageMonsterScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& baseData, int itemIndex) override;

private:
    void setStars(eMonsterType monsterType);

    Ref<Image> m_icon;
    Ref<Image> m_bg;
    std::vector<Ref<Object>> m_stars;
    Ref<Object> m_boss;
};

// The monsters of a stage at one difficulty, which appear one by one.
class UIStageMonsterScrollView : public UIScrollView {
public:
    static void describe(Fields<UIStageMonsterScrollView>& f) {
        f("m_addItemDelay", &UIStageMonsterScrollView::m_addItemDelay);
    }

    void setDifficulty(int stageDifficultyId);

private:
    Routine coAddItems(int stageDifficultyId);
    void addItem(int monsterId);

    float m_addItemDelay = 0.1f;
};

} // namespace Game
