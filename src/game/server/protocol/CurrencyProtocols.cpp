/*
 * Answers the requests that list, read, add and spend currencies. The list reads the currency
 * block directly, while the other handlers go through the shared helpers, which send energy and
 * mineral to the stage instead. Adding and spending turn a failed helper call into an error
 * response.
 */
#include "game/server/data/InventoryDatas.h"
#include "game/server/packet/CurrencyPackets.h"
#include "game/server/protocol/LocalProtocol.h"

namespace Game {
namespace {

struct LocalProtocolGetCurrencies : LocalProtocol<Req_GetCurrencies> {
    Response answer(const Request&) override {
        Response res;
        // None is an enumerator but no currency, so it is kept out of the map.
        for (const eCurrency type : enumValues<eCurrency>())
            if (type != eCurrency::None)
                res.currencies.insert(type, getCurrencyData().getCurrency(type));
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolGetCurrencies);

struct LocalProtocolGetCurrency : LocalProtocol<Req_GetCurrency> {
    Response answer(const Request& req) override { return {.currency = getCurrency(req.currencyType)}; }
};
REGISTER_PROTOCOL(LocalProtocolGetCurrency);

struct LocalProtocolAddCurrency : LocalProtocol<Req_AddCurrency> {
    Response answer(const Request& req) override {
        const LocalItemPtr currency = addCurrency(req.currencyType, req.currencyValue);
        // Energy and mineral have no item before the first battle, so adding them can come back
        // null.
        if (!currency)
            return error(eLocalProtocolError::FailedFindItem);
        return {.currency = currency};
    }
};
REGISTER_PROTOCOL(LocalProtocolAddCurrency);

struct LocalProtocolUseCurrency : LocalProtocol<Req_UseCurrency> {
    Response answer(const Request& req) override {
        Response res;
        // The helper fills the item and the mission flag in `res` itself; a refusal drops that
        // response.
        if (!tryUseCurrency(req.currencyType, req.currencyValue, res.currency, res.isNewClearMission))
            return error(eLocalProtocolError::NotEnoughCurrency);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolUseCurrency);

} // namespace
} // namespace Game
