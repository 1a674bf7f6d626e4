#pragma once

#include "game/common/StageUnlockData.h"
#include "game/ui/common/widget/UIItem.h"
#include "game/ui/stage/result/UIBattleResultWindow.h"
#include "zelnor/ui/scroll/UIScrollView.h"
#include "zelnor/value/IdValues.h"

namespace Game {

// The slot of a reward, or of an unlocked unit; the latter leads to that unit's window in the lobby.
class UIBattleResultScrollItemData : public UIItem {
public:
    static void describe(Fields<UIBattleResultScrollItemData>& f);
    static eLobbyEnterActivate getLobbyEnterActivate(eEntity entityType);

    void showItem(int itemId, int count);
    void showUnlock(const StageUnlockData& unlock, Ref<UIBattleResultWindow> window);
    void setDoubleCount();
    void onClick();

private:
    Ref<Object> m_unlockGlow;
    int m_itemCount = 0;
    bool m_isUnlock = false;
    eLobbyEnterActivate m_lobbyEnterActivate = eLobbyEnterActivate::None;
    Ref<UIBattleResultWindow> m_window;
};

class UIBattleResultScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        struct Item {
            int id = 0;
            int count = 0;
        };

        Item item;
        // Shown in the item's place.
        std::optional<StageUnlockData> unlock;
        Ref<UIBattleResultWindow> window;
    };

    static void describe(Fields<UIBattleResultScrollItem>& f) { f("m_data", &UIBattleResultScrollItem::m_data); }

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;
    void setDoubleCount() { m_data->setDoubleCount(); }

private:
    Ref<UIBattleResultScrollItemData> m_data;
};

// The rewards of a battle. It draws the random one, and announces the units that a first clear unlocks.
class UIBattleResultScrollView : public UIScrollView {
public:
    struct Data : BaseData {
        int stageId = 0;
        bool isSuccess = false;
        eStageDifficulty difficulty = eStageDifficulty::None;
        Ref<UIBattleResultWindow> window;
    };

    void initialize(const BaseData& data) override;

    int randRewardItemId() const { return m_randRewardItemId; }
    int randRewardItemCount() const { return m_randRewardItemCount; }
    // The items of the list, in its order; an unlocked unit is none.
    const std::vector<IdCount>& items() const { return m_rewardItems; }

private:
    void addReward(int itemId, int count);
    void addRandRewardItem(int itemId, int count);
    void announceUnlocks();
    void openReviewBox() const;

    int m_stageId = 0;
    int m_randRewardItemId = 0;
    int m_randRewardItemCount = 0;
    std::vector<IdCount> m_rewardItems;
    Ref<UIBattleResultWindow> m_window;
};

} // namespace Game
