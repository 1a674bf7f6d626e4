#pragma once

#include "game/common/ItemEnums.h"
#include "game/ui/common/currency/eUICurrencyPosition.h"
#include "zelnor/ui/gauge/UIValue.h"

namespace Game {

using namespace Zelnor;

// The counter of one currency. It changes only when the broadcaster says so; a tap leads to the shop.
class UICurrencyValue : public UIValue {
public:
    static void describe(Fields<UICurrencyValue>& f);

    void onCreated() override;
    void onDestroyed() override;
    void onClick();

    eCurrency currencyType() const { return m_currencyType; }
    eUICurrencyPosition position() const { return m_position; }

private:
    void onMoveToTopCanvas(eCurrency currencyType);
    void onRestoreToOriginalCanvas();

    eCurrency m_currencyType = eCurrency::Mineral;
    eUICurrencyPosition m_position = eUICurrencyPosition::None;
    Ref<Object> m_originalParent;
    int m_originalSiblingIndex = 0;
};

// The battle's mineral counter.
class UIStageMainCurrencyValue : public UICurrencyValue {};

} // namespace Game
