#pragma once

#include "game/ui/common/currency/UICurrencyValue.h"
#include "zelnor/common/PlainSingleton.h"
#include "zelnor/store/LocalItem.h"
#include "zelnor/ui/core/UICallback.h"

namespace Game {

// Knows the counters on screen, one for each currency and position, and brings a currency's changes to them.
class UICurrencyValueBroadcaster : public PlainSingleton<UICurrencyValueBroadcaster> {
public:
    using ArriveCallback = std::function<void(int arrivedCount)>;

    // A position that is taken keeps its counter.
    void regist(UICurrencyValue& value);
    void unregist(UICurrencyValue& value);

    // The item holds the new total. A gain flies from the start object to the counter at `position`; the currency's
    // other counters are set at once.
    void startEvent(eCurrency currencyType, eUICurrencyPosition position, const LocalItem& item,
                    Ref<Object> eventStartObject, bool isPlaySfx, bool isAnimation, Ref<Object> parent,
                    int eventItemCount);
    // A throw count of 0 is that of the settings.
    static void runGetItemEvent(Ref<Object> eventStartObject, Ref<UICurrencyValue> value, int itemId,
                                std::int64_t itemCount, Ref<Object> parent, int throwItemCount);
    static void runRadialThrowItemEvent(Ref<Object> start, Ref<Object> dest, int iconId, int throwItemCount,
                                        Ref<Object> parent, ArriveCallback endCallback);
    static void runBezierThrowItemEvent(Ref<Object> start, Ref<Object> dest, int iconId, int throwItemCount,
                                        ArriveCallback endCallback, UICallback runDelayCallback, Ref<Object> parent);

private:
    struct CurrencyValues {
        OrderedMap<eUICurrencyPosition, Ref<UICurrencyValue>> values;
    };

    // Null, with a warning, when no counter of it has ever registered.
    CurrencyValues* find(eCurrency currencyType);

    OrderedMap<eCurrency, CurrencyValues> m_currencies;
};

} // namespace Game
