#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "zelnor/ui/scroll/UIScrollView.h"
#include "zelnor/value/Ranges.h"

namespace Game {
using namespace Zelnor;

// An item that a win may bring, or a unit that it unlocks.
class UIStageRewardScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        struct Item {
            int itemId = 0;
            iMinMax count;
            // In percent; not shown when negative.
            int probability = -1;
        };
        struct Unlock {
            int spriteId = 0;
        };

        std::optional<Item> item;
        std::optional<Unlock> unlock;
    };

    static void describe(Fields<UIStageRewardScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& baseData, int itemIndex) override;

private:
    void setCount(iMinMax count);
    void setProbability(int probability);

    Ref<Image> m_icon;
    Ref<Label> m_count;
    Ref<Label> m_probability;
};

// What winning a stage at one difficulty brings.
class UIStageRewardScrollView : public UIScrollView {
public:
    void setDifficulty(int stageId, int stageDifficultyId);

private:
    void addItem(int itemId, iMinMax count, int probability);
    void addUnlockItems(int stageId);
    void addUnlockItem(int spriteId);
};

} // namespace Game
