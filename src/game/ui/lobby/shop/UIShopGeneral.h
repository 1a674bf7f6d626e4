/*
 * Declares the tab that joins a list of wares with a countdown and a paid renewal. It is filled
 * through the initialize that UIShopContent calls on the first select. Both ways of renewing meet
 * in requestRenewal, which differs only in the flag it sends.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ItemEnums.h"
#include "game/server/member/LocalGeneralShop.h"
#include "game/ui/lobby/shop/UIShopGeneralScrollView.h"
#include "game/ui/lobby/shop/UIShopWindow.h"
#include "zelnor/store/LocalItem.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/gauge/UICoolTime.h"

namespace Game {

// The pedlar's tab: wares that are renewed by the clock, or a few times a day for gems.
class UIShopGeneral : public UIShopContent {
public:
    struct ManualRenewal {
        static void describe(Fields<ManualRenewal>& f);

        Ref<Label> dailyLimit;
        Ref<Image> priceIcon;
        Ref<Label> priceValue;
        Ref<UIInteractableButton> button;
    };

    static void describe(Fields<UIShopGeneral>& f);

    void onCreated() override;
    void onManualRenewal() { requestRenewal(true); }

private:
    void initialize() override;
    void readShop();
    void setShop(const std::shared_ptr<LocalGeneralShop>& generalShop, const LocalItemPtr& gem,
                 const LocalItemPtr& gold);
    void checkManualRenewal(const LocalItem& gem) const;
    void onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item);
    void onCoolTimeEnd();
    void requestRenewal(bool isManual);

    Ref<UIShopGeneralScrollView> m_scrollView;
    Ref<UICoolTimeDate> m_renewalCoolTime;
    ManualRenewal m_manualRenewal;
    // Taken from the latest shop reply in setShop, and kept so that a change in gems can be
    // checked against the daily limit without a new request.
    int m_manualRenewalCount = 0;
};

} // namespace Game
