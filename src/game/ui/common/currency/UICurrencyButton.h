/*
 * Declares a button that weighs a balance against its price, and a draw button that derives its
 * currency and price from the type and number of draws.
 */
#pragma once

#include "game/common/ItemResults.h"
#include "zelnor/ui/button/UIInteractableButton.h"

namespace Game {

// A button with a price, switched on only while the player can pay it.
class UICurrencyButton : public UIInteractableButton {
public:
    static void describe(Fields<UICurrencyButton>& f) {
        f("m_currencyIcon", &UICurrencyButton::m_currencyIcon)("m_currencyValue", &UICurrencyButton::m_currencyValue);
    }

    void onCreated() override;
    void initialize(eCurrency currencyType, std::int64_t price);

private:
    void onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item);
    // The exact price is enough: at a price of 300, a balance of 300 switches the button on and
    // 299 switches it off.
    void checkEnoughCurrency(std::int64_t current) { setInteractable(current >= m_currency); }

    Ref<Image> m_currencyIcon;
    Ref<Label> m_currencyValue;
    std::int64_t m_currency = 0;
    // While this is None, an update for a real currency does not match and leaves the button
    // alone.
    eCurrency m_currencyType = eCurrency::None;
};

// Pays for and makes one or ten equipment draws.
class UIEquipmentDrawButton : public UICurrencyButton {
public:
    using DrawCallback = std::function<void(const EquipmentDrawResults&, eEquipmentItemDrawCount)>;

    static void describe(Fields<UIEquipmentDrawButton>& f);

    // Hides the base's initialize() and calls it with the currency and price it has worked out.
    void initialize(eEquipmentItemDrawType drawType, eEquipmentItemDrawCount drawCount, DrawCallback callback);
    void onClick();

private:
    Ref<Label> m_drawCountText;
    eEquipmentItemDrawType m_drawType = eEquipmentItemDrawType::Normal;
    eEquipmentItemDrawCount m_drawCount = eEquipmentItemDrawCount::One;
    DrawCallback m_callback;
};

} // namespace Game
