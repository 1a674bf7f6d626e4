/*
 * Declares the window that shows a package's contents, together with the data needed to open it
 * and the parts of its button. The caller supplies a package id and the shop cell that does the
 * checking and buying; the window's status decides which of the two the button asks for.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ItemResults.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "game/ui/lobby/shop/UIPackageShopItemsScrollView.h"
#include "zelnor/ui/button/UIInteractableButton.h"

namespace Game {

class UIShopPackageScrollItem;

struct UIPackageShopItemsWindowData : UIGameWindowData {
    int packageShopId = 0;
    // May be null; onBuy then does nothing.
    Ref<UIShopPackageScrollItem> scrollItem;
};

// What a package holds, before and after it is bought. Its button acts through the package's cell in the shop.
class UIPackageShopItemsWindow : public UIGameWindow {
public:
    // A package begins in Check, moves to Buy once it has been checked, and is SoldOut when its
    // record reports the order limit as used up.
    NESTED_ENUM(eStatus, Check, Buy, SoldOut);

    struct Buy {
        static void describe(Fields<Buy>& f);

        Ref<UIInteractableButton> button;
        Ref<Image> orderIcon;
        Ref<Label> orderPriceText;
        Ref<Object> check;
        Ref<Label> checkBonus;
    };

    static void describe(Fields<UIPackageShopItemsWindow>& f);

    void onCreated() override;
    void initialize(const UIWidgetData& data) override;
    void onBuy();

private:
    void setStatus(eStatus status);
    void onChecked(int packageShopId);
    void onBought(int packageShopId, const AddItemResults& results, float convertDelay);
    Routine coConvert(AddItemResults results, float delay);

    Ref<Label> m_title;
    Ref<Label> m_desc;
    Ref<UIPackageShopItemsScrollView> m_scrollView;
    Ref<Object> m_ok;
    Ref<Object> m_cancel;
    Ref<Label> m_cancelText;
    Buy m_buy;
    int m_packageShopId = 0;
    eStatus m_status = eStatus::Check;
    Ref<UIShopPackageScrollItem> m_scrollItem;
};

} // namespace Game
