/*
 * Declares the shop's draw tab and the entry it holds for each kind of equipment draw. The tab
 * starts its entries; an entry sets its texts and buttons by its own draw type and opens the
 * windows for chances and results.
 */
#pragma once

#include "engine/ui/Label.h"
#include "game/common/ItemEnums.h"
#include "game/common/ItemResults.h"
#include "game/ui/common/currency/UICurrencyButton.h"
#include "game/ui/lobby/shop/UIShopWindow.h"

namespace Game {

// The buttons and texts of one kind of equipment draw.
class UIShopDrawType : public UIComponent {
public:
    static void describe(Fields<UIShopDrawType>& f);

    void onCreated() override;
    void initialize();
    void onProbability() { openEquipmentDrawProbabilityWindow(); }

private:
    static int getDrawNumberUntilLegenary();
    void setNormal();
    void setPremium();
    void initDrawButtons();
    // Requests the count first; the overload below takes one that is already known, such as the
    // one in the message.
    void setRemainDrawToLegendary();
    void setRemainDrawToLegendary(int curDrawCount);
    void setRemaindrawToLegendaryCallback(int curDrawCount);
    void openEquipmentDrawProbabilityWindow() const;
    void openEquipmentDrawEventWindow(const EquipmentDrawResults& results, eEquipmentItemDrawCount drawCount) const;

    // Registered in describe and not changed by any method here. It decides the texts and the
    // reaction to messages, and goes along to the buttons and windows.
    eEquipmentItemDrawType m_drawType = eEquipmentItemDrawType::Normal;
    Ref<Label> m_desc;
    Ref<Label> m_remainDrawToLegendary;
    Ref<UIEquipmentDrawButton> m_oneDrawButton;
    Ref<UIEquipmentDrawButton> m_tenDrawButton;
};

// The draw tab.
class UIShopDraw : public UIShopContent {
public:
    static void describe(Fields<UIShopDraw>& f) { f("m_drawTypes", &UIShopDraw::m_drawTypes); }

private:
    void initialize() override;

    std::vector<Ref<UIShopDrawType>> m_drawTypes;
};

} // namespace Game
