/*
 * Answers queries on items and carries out drawing, enhancing, equipping and exchanging of
 * equipment. An action returns the records it concerns, as an enhancement does with gold,
 * equipment and fragment. A slot index starts at 0, which does not mean that nothing changed, so
 * whoever fills such an answer has to write -1 explicitly.
 */
#pragma once

#include "game/common/ItemEnums.h"
#include "game/common/ItemResults.h"
#include "game/server/member/LocalShopCounters.h"
#include "game/server/packet/GamePacket.h"
#include "zelnor/store/LocalItems.h"

// Items, and drawing, enhancing and wearing equipment. A slot index of -1 means that nothing changed.
namespace Game {

struct Res_GetItem : Res_GameData {
    LocalItemPtr item;
    TRACED(item);
};
struct Req_GetItem : GameRequest<eLocalProtocol::GetItem, Res_GetItem> {
    int itemId = 0;
    TRACED(itemId);
};

struct Res_GetItems : Res_GameData {
    std::shared_ptr<LocalItems<LocalItem>> items;
    TRACED(items);
};
struct Req_GetItems : GameRequest<eLocalProtocol::GetItems, Res_GetItems> {};

// Unlike Res_GetItems, gives gold and gem in fields of their own, so a reader need not look them
// up in the collection.
struct Res_GetAllItems : Res_GameData {
    std::shared_ptr<LocalItems<LocalItem>> items;
    LocalItemPtr gold;
    LocalItemPtr gem;
    TRACED(items, gold, gem);
};
struct Req_GetAllItems : GameRequest<eLocalProtocol::GetAllItems, Res_GetAllItems> {};

struct Res_DrawEquipmentItem : Res_GameData {
    EquipmentDrawResults results;
    LocalItemPtr currency;
    std::shared_ptr<LocalDrawShop> drawShop;
    TRACED(results, currency, drawShop);
};
struct Req_DrawEquipmentItem : GameRequest<eLocalProtocol::DrawEquipmentItem, Res_DrawEquipmentItem> {
    // Both enums start at zero, whatever that value is called, so a caller sets both before
    // sending.
    eEquipmentItemDrawType drawType{};
    eEquipmentItemDrawCount drawCount{};
    TRACED(drawType, drawCount);
};

struct Res_EnhanceEquipment : Res_GameData {
    LocalItemPtr gold;
    LocalItemPtr equipment;
    LocalItemPtr fragment;
    TRACED(gold, equipment, fragment);
};
struct Req_EnhanceEquipment : GameRequest<eLocalProtocol::EnhanceEquipment, Res_EnhanceEquipment> {
    int equipmentId = 0;
    TRACED(equipmentId);
};

struct Res_EquipEquipment : Res_GameData {
    LocalItemPtr equipment;
    int heroLevel = 0;
    int slotIndex = 0;
    // Has a meaning only when slotIndex is not -1, since otherwise no piece was replaced.
    int oldEquipmentId = 0;
    TRACED(equipment, heroLevel, slotIndex, oldEquipmentId);
};
struct Req_EquipEquipment : GameRequest<eLocalProtocol::EquipEquipment, Res_EquipEquipment> {
    int heroId = 0;
    int equipmentId = 0;
    TRACED(heroId, equipmentId);
};

struct Res_ExchangeEquipment : Res_GameData {
    LocalItemPtr newEquipment;
    int heroLevel = 0;
    int slotIndex = 0;
    int oldEquipmentId = 0;
    TRACED(newEquipment, heroLevel, slotIndex, oldEquipmentId);
};
// Names the piece to take off as well as the one to put on, where Req_EquipEquipment names just
// the new one and the answer tells which it replaced.
struct Req_ExchangeEquipment : GameRequest<eLocalProtocol::ExchangeEquipment, Res_ExchangeEquipment> {
    int heroId = 0;
    int currentEquipmentId = 0;
    int exchangeEquipmentId = 0;
    TRACED(heroId, currentEquipmentId, exchangeEquipmentId);
};

struct Res_GetEquipmentItems : Res_GameData {
    // The vector belongs to the answer, so sorting or filtering it leaves the saved collection as
    // it was. The entries are still pointers to items, and a change made through one reaches the
    // item itself.
    std::vector<LocalItemPtr> equipmentItems;
    TRACED(equipmentItems);
};
struct Req_GetEquipmentItems : GameRequest<eLocalProtocol::GetEquipmentItems, Res_GetEquipmentItems> {
    int heroId = 0;
    TRACED(heroId);
};

} // namespace Game
