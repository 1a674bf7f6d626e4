/*
 * Declares the window of acquired cards with its parts: the large card, the list and the list's
 * items. CardInfo is the record they share; the window builds it and the scroll view turns it into
 * item data. The large card is driven by a message that carries a card id, and the window
 * addresses it directly just to empty it.
 */
#pragma once

#include "game/ui/common/widget/UIToolTip.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "game/ui/stage/card/UICardFace.h"
#include "zelnor/ui/scroll/UIScrollView.h"
#include "zelnor/ui/tab/UITab.h"

namespace Game {

// Declared ahead because each class needs the other: the window refers to the view, and the view's
// Data holds the window's CardInfo.
class UIAcquiredCardsScrollView;

// The card that is selected in the list.
class UIAcquiredCardsCard : public UICardFace {
public:
    void onCreated() override;
    void setEmpty();

private:
    // Handles SelectAcquiredCard, so any sender of that message changes the card shown.
    void setCardId(int cardId);
    // Shows or hides the name, its background, the icon and the description, but not the card's
    // own background.
    void setActive(bool isActive);
    void setCardEmptyBg();
};

// The cards taken in this stage, on a tab for each type.
class UIAcquiredCardsWindow : public UIGameWindow {
public:
    // Where the help text opens and which text it shows, filled in through describe().
    struct ToolTip {
        static void describe(Fields<ToolTip>& f) {
            f("parent", &ToolTip::parent)("textId", &ToolTip::textId)("anchor", &ToolTip::anchor);
        }

        Ref<Object> parent;
        int textId = 0;
        UIToolTip::eArrowAnchor anchor = UIToolTip::eArrowAnchor::LB;
    };
    // Ties a card type to the label that shows its total. A type without an entry here gets no
    // total.
    struct CardCount {
        static void describe(Fields<CardCount>& f) { f("cardType", &CardCount::cardType)("count", &CardCount::count); }

        eCardType cardType = eCardType::None;
        Ref<Label> count;
    };
    struct CardInfo {
        int cardId = 0;
        // How many times the card was taken.
        int count = 0;
        eCardType cardType = eCardType::None;
    };

    static void describe(Fields<UIAcquiredCardsWindow>& f);

    void initialize(const UIWidgetData& data) override;
    void onSelectTab(int tabId);
    void onInfo();

private:
    void requestGetStage();
    void makeCardInfos(const std::vector<int>& cardIds);
    // Returns a filtered copy that the caller may change or move from.
    std::vector<CardInfo> parseCardInfos(eCardType cardType) const;
    void initTab();
    void initScrollView(std::vector<CardInfo> cardInfos);
    int getCardCount(eCardType cardType) const;
    void setCardCounts();

    Ref<UITab> m_tab;
    Ref<UIAcquiredCardsScrollView> m_scrollView;
    Ref<UIAcquiredCardsCard> m_card;
    ToolTip m_toolTip;
    std::vector<CardCount> m_cardCounts;
    Ref<Object> m_noAcquiredCard;
    // One entry per card id, for all types together. It is filled when the stage request succeeds
    // and is empty until then.
    std::vector<CardInfo> m_cardInfos;
};

class UIAcquiredCardsScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        int cardId = 0;
        int count = 0;
    };

    static void describe(Fields<UIAcquiredCardsScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;
    void onClick() override;

private:
    Ref<Image> m_bg;
    Ref<Label> m_cardName;
    Ref<Label> m_count;
    // The id that a click announces, 0 until initialize() has run.
    int m_cardId = 0;
};

class UIAcquiredCardsScrollView : public UIScrollView {
public:
    struct Data : BaseData {
        std::vector<UIAcquiredCardsWindow::CardInfo> cardInfos;
    };

    // The data must be this class's own Data, as the cast relies on it.
    void initialize(const BaseData& data) override { initItems(data.as<Data>().cardInfos); }

private:
    void initItems(const std::vector<UIAcquiredCardsWindow::CardInfo>& cardInfos);
};

} // namespace Game
