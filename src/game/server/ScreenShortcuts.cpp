/*
 * Joins a request with the messages that bring the screens up to date. The messages are sent only
 * after a success and carry the records from the response, so the screens show what the server
 * holds and not what the caller expected.
 */
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalShopCounters.h"
#include "game/server/packet/AllPackets.h"
#include "game/ui/common/eUIMessage.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "zelnor/common/Callback.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

void GameLocalDataHelper::requestUseCurrency(eCurrency currencyType, std::int64_t value,
                                             const Receiver<LocalItem>& callback) {
    onSuccess(Req_UseCurrency{.currencyType = currencyType, .currencyValue = value}, [&](const auto& res) {
        // Posted before the callback, so the message is already out when the caller goes on.
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.currency);
        callIfSet(callback, res.currency);
    });
}

void GameLocalDataHelper::requestAddCurrency(eUICurrencyPosition position, eCurrency currencyType, std::int64_t value,
                                             Ref<Object> throwEventStartObject, int throwEventItemCount) {
    requestAddCurrencyCallback(currencyType, value, [&](const LocalItemPtr& currency) {
        // A success may still come without a record, and then nothing is posted. The start object
        // and the item count serve only this message and are not part of the request.
        if (currency)
            SetCurrencyItemMsg::post(position, currency, throwEventStartObject, {}, throwEventItemCount);
    });
}

void GameLocalDataHelper::requestChargeEnergy(int chargeValue) {
    onSuccess(Req_ChargeEnergy{.chargeValue = chargeValue},
              [](const auto& res) { UIComponent::sendMessage(eUIMessage::RefreshEnergy, res.energy); });
}

void GameLocalDataHelper::requestDrawEquipmentItem(eEquipmentItemDrawType drawType, eEquipmentItemDrawCount drawCount,
                                                   const std::function<void(const EquipmentDrawResults&)>& callback) {
    onSuccess(Req_DrawEquipmentItem{.drawType = drawType, .drawCount = drawCount}, [&](const auto& res) {
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.currency);
        // Only a premium draw sends the premium count; after another draw that message is left
        // out. The results go to the caller last, after both messages.
        if (drawType == eEquipmentItemDrawType::Premium)
            UIComponent::sendMessage(eUIMessage::SetRemainDrawToLegendary, res.drawShop->premiumDrawCount());
        callback(res.results);
    });
}

} // namespace Game
