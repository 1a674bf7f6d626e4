/*
 * Manages the player's heroes and soldiers: listing, selecting, buying and upgrading them. Heroes
 * have to be bought before they can be selected or upgraded, whereas a soldier's record is made
 * when it is first asked for. Upgrades of both kinds follow one path: check the maximum level,
 * find the row of the present level, take the gold, then raise the level on the object that the
 * reply also holds.
 */
#include "game/server/data/CampaignDatas.h"
#include "game/server/data/UnitDatas.h"
#include "game/server/packet/UnitPackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/battle/CharacterTables.h"

namespace Game {
namespace {

struct LocalProtocolGetHeros : LocalProtocol<Req_GetHeros> {
    Response answer(const Request&) override {
        const auto& heroData = getData<LocalHeroData>();
        return {.heros = heroData.heros(),
                .lastClearStageId = getStageStatus()->lastClearStageId(),
                .selectHeroId = heroData.selectHeroId()};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetHeros);

struct LocalProtocolGetHero : LocalProtocol<Req_GetHero> {
    // A hero the player doesn't have is no error here; the reply carries whatever findHero gives.
    Response answer(const Request& req) override { return {.hero = getData<LocalHeroData>().findHero(req.heroId)}; }
};
REGISTER_PROTOCOL(LocalProtocolGetHero);

struct LocalProtocolGetSelectHero : LocalProtocol<Req_GetSelectHero> {
    Response answer(const Request&) override { return {.hero = getData<LocalHeroData>().getSelectHero()}; }
};
REGISTER_PROTOCOL(LocalProtocolGetSelectHero);

struct LocalProtocolSelectHero : LocalProtocol<Req_SelectHero> {
    Response answer(const Request& req) override {
        auto& heroData = getData<LocalHeroData>();
        // The selection may name just a hero the player has, since other handlers work on the
        // selected hero without asking for an id.
        if (!heroData.findHero(req.heroId))
            return error(eLocalProtocolError::FailedFindItem);
        heroData.setSelectHeroId(req.heroId);
        return {.hero = heroData.getSelectHero()};
    }
};
REGISTER_PROTOCOL(LocalProtocolSelectHero);

struct LocalProtocolBuyHero : LocalProtocol<Req_BuyHero> {
    Response answer(const Request& req) override {
        auto& heroData = getData<LocalHeroData>();
        // Refused before any price is looked up, so a hero isn't paid for twice.
        if (heroData.findHero(req.heroId))
            return error(eLocalProtocolError::AlreadyBuy);
        const auto row = findRow<HeroRow>(req.heroId);
        if (!row)
            return error(eLocalProtocolError::FailedFindRow);

        Response res;
        // A hero whose unlock stage is still locked can be had early for gems; once the stage is
        // open the price is in gold. With orderGem 300 and orderGold 5000, the player pays 300
        // gems before and 5000 gold after.
        const bool isEarly = getData<LocalStageData>().isLock(row->unlockStageId());
        if (!tryUseCurrency(isEarly ? eCurrency::Gem : eCurrency::Gold, isEarly ? row->orderGem() : row->orderGold(),
                            res.orderItem, res.isNewClearMission))
            return error(eLocalProtocolError::NotEnoughCurrency);
        heroData.addHero(req.heroId);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolBuyHero);

// Always the selected hero, which is the one that the hero window shows.
struct LocalProtocolUpgradeHero : LocalProtocol<Req_UpgradeHero> {
    Response answer(const Request&) override {
        const auto hero = getData<LocalHeroData>().getSelectHero();
        if (!hero)
            return error(eLocalProtocolError::FailedFindItem);
        const auto& levels = tableOf<HeroUpgradeTable>();
        // A level at or above the maximum stops here, so a hero who is past it, say after a table
        // change, isn't upgraded either.
        if (hero->level() >= levels.getMaxLevel(hero->id()))
            return error(eLocalProtocolError::NoMoreUpgrade);
        // The price is that of the present level: going from 4 to 5 is paid by row 4.
        const auto row = levels.findRow(hero->id(), hero->level());
        if (!row)
            return error(eLocalProtocolError::FailedFindRow);

        Response res{.hero = hero};
        if (!tryUseCurrency(eCurrency::Gold, row->needGold(), res.gold, res.isNewClearMission))
            return error(eLocalProtocolError::NotEnoughGold);
        hero->upgrade();
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolUpgradeHero);

struct LocalProtocolGetSoldier : LocalProtocol<Req_GetSoldier> {
    Response answer(const Request& req) override {
        // The check has to come first, because findOrCreateSoldier would otherwise be asked to
        // make a soldier for an id that the table doesn't know.
        if (!findRow<SoldierRow>(req.soldierId))
            return error(eLocalProtocolError::FailedFindRow);
        return {.soldier = getData<LocalSoldierData>().findOrCreateSoldier(req.soldierId)};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetSoldier);

struct LocalProtocolUpgradeSoldier : LocalProtocol<Req_UpgradeSoldier> {
    Response answer(const Request& req) override {
        if (!findRow<SoldierRow>(req.soldierId))
            return error(eLocalProtocolError::FailedFindRow);
        // An upgrade may be the first request for this soldier, so its record is made here if need
        // be, and no earlier fetch is required.
        const auto soldier = getData<LocalSoldierData>().findOrCreateSoldier(req.soldierId);
        const auto& levels = tableOf<SoldierUpgradeTable>();
        if (levels.isMaxLevel(req.soldierId, soldier->level()))
            return error(eLocalProtocolError::NoMoreUpgrade);
        const auto row = levels.findRow(req.soldierId, soldier->level());
        if (!row)
            return error(eLocalProtocolError::FailedFindRow);

        Response res{.soldier = soldier};
        // With isTutorialFreeGold set, tryUseCurrency isn't called at all: no gold is taken, and
        // the reply's gold and isNewClearMission keep their defaults. The level and row checks
        // above still apply.
        if (!req.isTutorialFreeGold &&
            !tryUseCurrency(eCurrency::Gold, row->needUpgradeGold(), res.gold, res.isNewClearMission))
            return error(eLocalProtocolError::NotEnoughCurrency);
        soldier->upgrade();
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolUpgradeSoldier);

} // namespace
} // namespace Game
