#pragma once

#include "engine/assets/Template.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "zelnor/store/LocalItem.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/value/IdValues.h"

namespace Game {

struct UIOrderConfirmWindowData : UIGameWindowData {
    std::string titleCode;
    std::string bodyCode;
    eOrderType orderType = eOrderType::None;
    std::int64_t orderPrice = 0;
    int inAppProductId = 0;
    // Shown when there is no item id.
    std::string buyItemName;
    int buyItemId = 0;
    int buyItemCount = 0;
    UICallback orderCallback;
    bool isShop = false;
    // What a bundle holds, each in a slot of its own.
    std::vector<IdCount> contents;
};

// Asks before a purchase. It charges nothing: the order callback sends the request.
class UIOrderConfirmWindow : public UIGameWindow {
public:
    static void describe(Fields<UIOrderConfirmWindow>& f);

    void onCreated() override;
    void initialize(const UIWidgetData& data) override;
    void onBuy();

private:
    void onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item);
    void setOrderPrice(std::int64_t current);
    void setBuyItemName(const std::string& name, int itemId, int count);
    void setContents(const std::vector<IdCount>& contents);

    Ref<Label> m_title;
    Ref<Label> m_buyItemName;
    Ref<Label> m_body;
    Ref<Image> m_orderIcon;
    Ref<Label> m_orderPriceText;
    Ref<UIInteractableButton> m_buy;
    Ref<Label> m_buyText;
    Ref<Object> m_contents;
    Asset<Template> m_contentSlot;
    UICallback m_orderCallback;
    eOrderType m_orderType = eOrderType::None;
    std::int64_t m_orderPrice = 0;
    bool m_isShop = false;
};

} // namespace Game
