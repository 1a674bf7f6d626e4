/*
 * Reads, selects, buys and upgrades heroes, and reads and upgrades soldiers. A request names its
 * unit by id, except those for the whole list of heroes and for the selected one. Upgrades return
 * the unit together with the gold.
 */
#pragma once

#include "game/server/member/LocalHero.h"
#include "game/server/member/LocalSoldier.h"
#include "game/server/packet/GamePacket.h"

// The heroes and soldiers in the lobby.
namespace Game {

struct Res_GetHeros : Res_GameData {
    std::shared_ptr<LocalHeros> heros;
    int lastClearStageId = 0;
    // An id and not a record; the hero has to be looked up in heros, or fetched with
    // Req_GetSelectHero.
    int selectHeroId = 0;
    TRACED(heros, lastClearStageId, selectHeroId);
};
struct Req_GetHeros : GameRequest<eLocalProtocol::GetHeros, Res_GetHeros> {};

struct Res_GetHero : Res_GameData {
    std::shared_ptr<LocalHero> hero;
    TRACED(hero);
};
struct Req_GetHero : GameRequest<eLocalProtocol::GetHero, Res_GetHero> {
    int heroId = 0;
    TRACED(heroId);
};

struct Res_GetSelectHero : Res_GameData {
    std::shared_ptr<LocalHero> hero;
    TRACED(hero);
};
struct Req_GetSelectHero : GameRequest<eLocalProtocol::GetSelectHero, Res_GetSelectHero> {};

// Has the same shape as Res_GetSelectHero, so a front can treat a new selection like a query.
struct Res_SelectHero : Res_GameData {
    std::shared_ptr<LocalHero> hero;
    TRACED(hero);
};
struct Req_SelectHero : GameRequest<eLocalProtocol::SelectHero, Res_SelectHero> {
    int heroId = 0;
    TRACED(heroId);
};

struct Res_UpgradeHero : Res_GameData {
    std::shared_ptr<LocalHero> hero;
    LocalItemPtr gold;
    TRACED(hero, gold);
};
struct Req_UpgradeHero : GameRequest<eLocalProtocol::UpgradeHero, Res_UpgradeHero> {
    int heroId = 0;
    TRACED(heroId);
};

// Returns only the item that paid, so a front that needs the record of the hero it bought asks for
// it with Req_GetHero.
struct Res_BuyHero : Res_GameData {
    LocalItemPtr orderItem;
    TRACED(orderItem);
};
struct Req_BuyHero : GameRequest<eLocalProtocol::BuyHero, Res_BuyHero> {
    int heroId = 0;
    TRACED(heroId);
};

struct Res_GetSoldier : Res_GameData {
    std::shared_ptr<LocalSoldier> soldier;
    TRACED(soldier);
};
struct Req_GetSoldier : GameRequest<eLocalProtocol::GetSoldier, Res_GetSoldier> {
    int soldierId = 0;
    TRACED(soldierId);
};

struct Res_UpgradeSoldier : Res_GameData {
    std::shared_ptr<LocalSoldier> soldier;
    LocalItemPtr gold;
    TRACED(soldier, gold);
};
struct Req_UpgradeSoldier : GameRequest<eLocalProtocol::UpgradeSoldier, Res_UpgradeSoldier> {
    int soldierId = 0;
    // False by default, so a caller has to ask for the free upgrade explicitly. Req_UpgradeHero
    // has no such flag.
    bool isTutorialFreeGold = false;
    TRACED(soldierId, isTutorialFreeGold);
};

} // namespace Game
