/*
 * Announces a currency's new amount to the UI in two steps: the broadcaster starts the event for
 * the counters at one position, then an optional general message carries the type and the item to
 * other listeners. The constructors only store the values; nothing is shown until action runs.
 */
#include "game/world/messages/SetCurrencyItemMsg.h"

#include "game/helper/GameMsgHelper.h"
#include "game/ui/common/currency/UICurrencyValueBroadcaster.h"
#include "game/ui/common/eUIMessage.h"

namespace Game {

void SetCurrencyItemMsg::post(eUICurrencyPosition position, LocalItemPtr item, Ref<Object> throwEventStartObject,
                              Ref<Object> parent, int throwEventItemCount) {
    // Takes the short constructor, so sound, animation and the general update are all on.
    GameMsgHelper::instance()->add(std::make_shared<SetCurrencyItemMsg>(
        position, std::move(item), throwEventStartObject, parent, throwEventItemCount));
}

SetCurrencyItemMsg::SetCurrencyItemMsg(eUICurrencyPosition position, LocalItemPtr item, bool isPlaySfx,
                                       bool isAnimation, bool isUpdateUICurrency, Ref<Object> throwEventStartObject,
                                       Ref<Object> parent, int throwEventItemCount)
    : m_position(position), m_item(std::move(item)), m_isPlaySfx(isPlaySfx), m_isAnimation(isAnimation),
      m_isUpdateUICurrency(isUpdateUICurrency), m_throwEventStartObject(throwEventStartObject), m_parent(parent),
      m_throwEventItemCount(throwEventItemCount) {}

void SetCurrencyItemMsg::action() {
    // The item must be present and a currency, since its sub type is cast without looking at the
    // main type.
    const auto currencyType = static_cast<eCurrency>(m_item->type().sub);
    UICurrencyValueBroadcaster::instance().startEvent(currencyType, m_position, *m_item, m_throwEventStartObject,
                                                      m_isPlaySfx, m_isAnimation, m_parent, m_throwEventItemCount);
    if (m_isUpdateUICurrency)
        UIComponent::sendMessage(eUIMessage::UpdateCurrency, currencyType, m_item);
}

} // namespace Game
