/*
 * Enumerates the kinds of item, currency, grade, shop, payment and equipment draw that other code
 * shares.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Game {

NAMED_ENUM(eItem, None, Currency, EquipmentFragment, Equipment);
NAMED_ENUM(eCurrency, None, Mineral, Energy, Gold, Gem);
NAMED_ENUM(eGrade, None, Normal, Magic, Rare, Legendary, Mythic);

NAMED_ENUM(eShop, None, Draw, Gold, Gem, General, Package);
// How an offer is paid.
NAMED_ENUM(eOrderType, InApp, Gem, Gold, Ad = 99, None);
NAMED_ENUM(ePackageShopUnlockType, None, Stage, Item);
NAMED_ENUM(eEquipmentItemDrawType, Premium, Normal);
// Valued by the number of pieces, so Ten is 10, not 1.
NAMED_ENUM(eEquipmentItemDrawCount, One = 1, Ten = 10);

} // namespace Game
