#pragma once

#include "engine/scene/Object.h"
#include "game/ui/common/currency/eUICurrencyPosition.h"
#include "zelnor/message/Msg.h"
#include "zelnor/store/LocalItem.h"

namespace Game {

using namespace Zelnor;

// Shows a currency's new total on its counters and tells the price buttons. A gain flies in from the start object.
class SetCurrencyItemMsg : public Msg {
public:
    // Makes the short form and runs it at once.
    static void post(eUICurrencyPosition position, LocalItemPtr item, Ref<Object> throwEventStartObject = {},
                     Ref<Object> parent = {}, int throwEventItemCount = 0);

    SetCurrencyItemMsg(eUICurrencyPosition position, LocalItemPtr item, bool isPlaySfx, bool isAnimation,
                       bool isUpdateUICurrency, Ref<Object> throwEventStartObject, Ref<Object> parent,
                       int throwEventItemCount);
    SetCurrencyItemMsg(eUICurrencyPosition position, LocalItemPtr item, Ref<Object> throwEventStartObject = {},
                       Ref<Object> parent = {}, int throwEventItemCount = 0)
        : SetCurrencyItemMsg(position, std::move(item), true, true, true, throwEventStartObject, parent,
                             throwEventItemCount) {}

    void action() override;

private:
    eUICurrencyPosition m_position;
    LocalItemPtr m_item;
    bool m_isPlaySfx;
    bool m_isAnimation;
    bool m_isUpdateUICurrency;
    Ref<Object> m_throwEventStartObject;
    Ref<Object> m_parent;
    int m_throwEventItemCount;
};

} // namespace Game
