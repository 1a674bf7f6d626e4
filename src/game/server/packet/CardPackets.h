/*
 * Draws cards for a stage, selects one, and pays for a further draw with mineral or for a special
 * card with gem. A draw answers with two lists of plain ids, normal and special, and a selection
 * or purchase sends a single card id.
 */
#pragma once

#include "game/common/StageEnums.h"
#include "game/server/packet/GamePacket.h"

// The cards of a battle.
namespace Game {

struct Res_DrawCards : Res_GameData {
    std::vector<int> normalCardIds;
    std::vector<int> specialCardIds;
    TRACED(normalCardIds, specialCardIds);
};
struct Req_DrawCards : GameRequest<eLocalProtocol::DrawCards, Res_DrawCards> {
    int stageId = 0;
    // A list, so one draw can ask for several types; it starts empty.
    std::vector<eCardType> cardTypes;
    TRACED(stageId, cardTypes);
};

struct Res_SelectCard : Res_GameData {};
struct Req_SelectCard : GameRequest<eLocalProtocol::SelectCard, Res_SelectCard> {
    int cardId = 0;
    TRACED(cardId);
};

struct Res_PayToDrawCard : Res_GameData {
    LocalItemPtr mineral;
    TRACED(mineral);
};
struct Req_PayToDrawCard : GameRequest<eLocalProtocol::PayToDrawCard, Res_PayToDrawCard> {};

struct Res_BuySpecialCard : Res_GameData {
    LocalItemPtr gem;
    TRACED(gem);
};
struct Req_BuySpecialCard : GameRequest<eLocalProtocol::BuySpecialCard, Res_BuySpecialCard> {
    int cardId = 0;
    TRACED(cardId);
};

} // namespace Game
