#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

class ItemRow;

struct UIOutOfCurrencyWindowData : UIGameWindowData {
    eCurrency currencyType = eCurrency::None;
    int itemId = 0;
};

// One thing that is missing, with a button that leads to its tab of the shop.
class UIOutOfCurrencyItem : public Component {
public:
    static void describe(Fields<UIOutOfCurrencyItem>& f);

    void setCurrency(eCurrency currencyType);
    void setItem(int itemId);
    void onMove();

private:
    void show(const ItemRow& row);

    Ref<Image> m_icon;
    Ref<Label> m_name;
    eCurrency m_currencyType = eCurrency::None;
    int m_itemId = 0;
};

// Lists the currency and the item of a cost when both are short.
class UIOutOfCurrencyWindow : public UIGameWindow {
public:
    static void describe(Fields<UIOutOfCurrencyWindow>& f) { f("m_list", &UIOutOfCurrencyWindow::m_list); }

    void initialize(const UIWidgetData& data) override;

private:
    Ref<UIOutOfCurrencyItem> addRow();

    Ref<Object> m_list;
};

} // namespace Game
