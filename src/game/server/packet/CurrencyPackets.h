/*
 * Reads, adds and spends currencies, either all together or one picked by eCurrency. Adding and
 * using send the same fields and return the same kind of record, so only the protocol id tells
 * them apart.
 */
#pragma once

#include "game/common/ItemEnums.h"
#include "game/server/packet/GamePacket.h"

// The four currencies. Mineral and energy belong to the battle.
namespace Game {

struct Res_GetCurrencies : Res_GameData {
    // The map is the answer's own, but its entries point at the item records.
    OrderedMap<eCurrency, LocalItemPtr> currencies;
    TRACED(currencies);
};
struct Req_GetCurrencies : GameRequest<eLocalProtocol::GetCurrencies, Res_GetCurrencies> {};

struct Res_GetCurrency : Res_GameData {
    LocalItemPtr currency;
    TRACED(currency);
};
struct Req_GetCurrency : GameRequest<eLocalProtocol::GetCurrency, Res_GetCurrency> {
    eCurrency currencyType{};
    TRACED(currencyType);
};

struct Res_AddCurrency : Res_GameData {
    LocalItemPtr currency;
    TRACED(currency);
};
struct Req_AddCurrency : GameRequest<eLocalProtocol::AddCurrency, Res_AddCurrency> {
    eCurrency currencyType{};
    // Has 64 bits, so an amount beyond the range of int can be passed.
    std::int64_t currencyValue = 0;
    TRACED(currencyType, currencyValue);
};

struct Res_UseCurrency : Res_GameData {
    LocalItemPtr currency;
    TRACED(currency);
};
struct Req_UseCurrency : GameRequest<eLocalProtocol::UseCurrency, Res_UseCurrency> {
    eCurrency currencyType{};
    std::int64_t currencyValue = 0;
    TRACED(currencyType, currencyValue);
};

} // namespace Game
