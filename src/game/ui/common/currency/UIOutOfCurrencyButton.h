#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ItemEnums.h"
#include "zelnor/store/LocalItem.h"
#include "zelnor/ui/core/ControlEvent.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

// A button that costs a currency, and perhaps an item. Pressed without enough, it leads to where that can be had.
class UIOutOfCurrencyButton : public UIComponent {
public:
    using ButtonClickedEvent = ControlEvent<>;

    struct NeedData {
        static void describe(Fields<NeedData>& f) {
            f("icon", &NeedData::icon)("needValueText", &NeedData::needValueText);
        }

        bool isEnough() const { return curValue >= needValue; }
        void setNeed(std::int64_t need, Asset<Sprite> sprite);
        void setCur(std::int64_t cur);

        Ref<Image> icon;
        Ref<Label> needValueText;
        std::int64_t needValue = 0;
        std::int64_t curValue = 0;
    };
    struct CurrencyData : NeedData {
        eCurrency type = eCurrency::None;
    };
    struct ItemData : NeedData {
        eItem type = eItem::None;
        int itemId = 0;
    };

    static void describe(Fields<UIOutOfCurrencyButton>& f);

    void onCreated() override;
    void onClick();

    void setNeedCurrency(eCurrency currencyType, std::int64_t need);
    void setCurCurrency(std::int64_t amount);
    void setNeedItem(int itemId, std::int64_t count);
    // Null when the player has none.
    void setCurItem(const LocalItemPtr& item) { m_itemData.setCur(item ? item->count() : 0); }
    // Shows that text in the place of a price; a press then raises m_empty.
    void setEmpty(std::string text);

    // These two speak of the currency only.
    std::int64_t needValue() const { return m_currencyData.needValue; }
    bool isEnough() const { return m_currencyData.isEnough(); }
    bool isFree() const { return m_isFree; }
    void setFree(bool isFree) { m_isFree = isFree; }

    ButtonClickedEvent m_click;
    ButtonClickedEvent m_empty;
    ButtonClickedEvent m_updateCurrency;

private:
    void onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item);
    void onUpdateItem(const LocalItemPtr& item);
    void requestItem();
    void decide();
    void openOutOfCurrencyWindow() const;
    static void openOutOfMineralWindow();
    static void openShopWindow(eShop shop);

    CurrencyData m_currencyData;
    ItemData m_itemData;
    bool m_isFree = false;
};

} // namespace Game
