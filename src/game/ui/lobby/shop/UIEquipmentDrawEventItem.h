#pragma once

#include "engine/render/Sprite.h"
#include "game/common/ItemResults.h"
#include "game/ui/common/widget/UIItem.h"
#include "zelnor/ui/scroll/UIScrollItem.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {

// A drawn piece: it appears face down, is revealed, and turns into a fragment if it was owned already.
class UIEquipmentDrawEventItem : public UIItem {
public:
    static void describe(Fields<UIEquipmentDrawEventItem>& f);

    void onCreated() override;
    void initialize(const EquipmentDrawResult& result, int itemCount = 1);
    void onClock();

private:
    void setOriSprites();
    Routine coChange(EquipmentDrawResult result);

    Ref<Object> m_roundGlow;
    Ref<Object> m_mask;
    Ref<Object> m_infoPanelPosition;
    int m_itemCount = 0;
    Asset<Sprite> m_oriBgSprite;
    Asset<Sprite> m_oriIconSprite;
    bool m_isRevealed = false;
};

class UIEquipmentDrawEventScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        EquipmentDrawResult result;
    };

    static void describe(Fields<UIEquipmentDrawEventScrollItem>& f) {
        f("m_item", &UIEquipmentDrawEventScrollItem::m_item);
    }

    void initialize(UIScrollView& view, const BaseData& data, int itemIndex) override;

private:
    Ref<UIEquipmentDrawEventItem> m_item;
};

// Lays out the pieces of a draw one after another.
class UIEquipmentDrawEventScrollView : public UIScrollView {
public:
    struct Data : BaseData {
        EquipmentDrawResults results;
        // Once all are there.
        UICallback callback;
    };

    static void describe(Fields<UIEquipmentDrawEventScrollView>& f) {
        f("m_addItemDelay", &UIEquipmentDrawEventScrollView::m_addItemDelay);
    }

    void initialize(const BaseData& data) override;

private:
    Routine coInitItems(EquipmentDrawResults results, UICallback callback);

    float m_addItemDelay = 0.2f;
};

} // namespace Game
