/*
 * Declares the card widget that the selection window fills, fades, moves and asks for its id,
 * while the card itself keeps only what it needs to report a click.
 */
#pragma once

#include "engine/ui/UiGroup.h"
#include "game/ui/stage/card/UICardFace.h"

namespace Game {

// Declared only, because the window's header includes this one.
class UISelectCardWindow;

// A card on offer, with its price.
class UISelectCard : public UICardFace {
public:
    // Decides both which button shows and which purchase path the window takes.
    NESTED_ENUM(eBuyType, Mineral, Gem, Free);
    // One price tag: the object to show or hide, and the label for the amount.
    struct BuyCurrency {
        static void describe(Fields<BuyCurrency>& f) {
            f("rootObject", &BuyCurrency::rootObject)("order", &BuyCurrency::order);
        }

        Ref<Object> rootObject;
        Ref<Label> order;
    };

    static void describe(Fields<UISelectCard>& f);
    // What a card costs in that currency.
    static int getPrice(eBuyType buyType);

    void initialize(Ref<UISelectCardWindow> window, int cardIndex, int cardId, eBuyType buyType);
    void onClick();
    void setAlpha(float alpha) { m_canvasGroup->alpha = alpha; }
    void inactiveBuyAndSelect();
    // Both in real time.
    Routine coMoveToCenter(Vec3 center);
    Routine coScaleDown();

    // Read back from the label, so it has a value only after initialize has shown a card.
    const std::string& cardName() const { return m_name->text; }
    Ref<Object> icon() const { return m_icon->object(); }
    int cardId() const { return m_cardId; }
    int cardIndex() const { return m_cardIndex; }

private:
    void checkActiveCurrencies(eBuyType buyType);

    Ref<UiGroup> m_canvasGroup;
    Ref<Object> m_content;
    BuyCurrency m_buyGem;
    BuyCurrency m_buyMineral;
    Ref<Object> m_select;
    int m_cardId = 0;
    int m_cardIndex = 0;
    eBuyType m_buyType = eBuyType::Free;
    Ref<UISelectCardWindow> m_window;
};

} // namespace Game
