#pragma once

#include "game/server/GameLocalDataHelper.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "game/ui/stage/card/UISelectCard.h"
#include "zelnor/ui/button/UIInteractableButton.h"

namespace Game {

struct UISelectCardWindowData : UIGameWindowData {};

// The drawn cards, of which the player takes one. Its pause outlasts it: only a choice or Cancel ends that.
class UISelectCardWindow : public UIGameWindow {
public:
    static void describe(Fields<UISelectCardWindow>& f);

    void onCreated() override;
    void initialize(const UIWidgetData& data) override;
    void back() override;

    // It is opening, closing, or playing out a choice or a redraw.
    bool isBusy() const { return m_block->isActive(); }
    void buyCard(int cardIndex, UISelectCard::eBuyType buyType);
    void onRedraw();
    void onCancel();

private:
    static int getMineralCost() { return UISelectCard::getPrice(UISelectCard::eBuyType::Mineral); }
    static void getIsEnoughMineral(const std::function<void(std::int64_t mineral, bool isEnough)>& callback);
    void onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item);
    void setCost();
    void loadCards(bool isRedraw, bool isEnoughMineral);
    void loadCard(int cardId, UISelectCard::eBuyType buyType);
    void destroyCards();
    void setRedrawNeedMineral(std::int64_t mineral);

    void requestSelectCard(int cardIndex);
    void requestPayToDrawCard(int cardIndex);
    void openBuySpecialCardConfirmWindow(int cardIndex);
    void requestBuySpecialCard(int cardIndex);
    void completeSelectCard(int cardIndex);

    Routine coSelect(int cardIndex);
    // -1 spares none.
    Routine coHideUnselectCard(int cardIndex);
    Routine coRedraw();

    Ref<Object> m_cardsParent;
    Ref<UIInteractableButton> m_redraw;
    Ref<Label> m_redrawNeedMineralText;
    Ref<Label> m_title;
    std::int64_t m_redrawNeedMineral = 0;
    std::vector<Ref<UISelectCard>> m_cards;
};

} // namespace Game
