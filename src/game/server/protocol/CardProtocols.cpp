/*
 * Draws the cards offered during a stage and takes in the ones that the player chooses or buys.
 * Drawing filters the card table into a weighted pool and picks from it without repeats. Chosen
 * and bought cards are stored in the stage, where the next draw finds them and leaves out those
 * that may not be taken twice. Paying minerals for a draw is a request of its own and returns no
 * cards.
 */
#include "game/server/data/UnitDatas.h"
#include "game/server/packet/CardPackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/battle/SkillTables.h"
#include "game/table/battle/StageTables.h"
#include "zelnor/value/ProbabilityHelper.h"

#include <map>

namespace Game {
namespace {

class LocalProtocolDrawCards : public LocalProtocol<Req_DrawCards> {
    Response answer(const Request& req) override {
        const auto stage = findRow<StageRow>(req.stageId);
        if (!stage)
            return error(eLocalProtocolError::FailedFindRow);
        Response res;
        // Only a request that asks for common cards brings a special one, and at most one. If no
        // special card passes the filter, the list stays empty.
        if (std::ranges::count(req.cardTypes, eCardType::NormalCommon) > 0)
            res.specialCardIds = draw(makePool({eCardType::NormalSpecial}, {}, *stage), 1);
        // The special card just drawn is excluded, so it cannot show up a second time when the
        // request also asks for special cards.
        res.normalCardIds = draw(makePool(req.cardTypes, res.specialCardIds, *stage),
                                 getSetting(GameSettingRow::eType::CardRevealCount));
        return res;
    }

    // The pool is taken by value, so removing cards from it leaves the caller's pool alone.
    static std::vector<int> draw(ProbabilityHelper::Selector pool, int count) {
        std::vector<int> ids;
        // A drawn id leaves the pool at once, which prevents repeats. A pool of 2 with a count of
        // 3 gives 2 ids, because the loop also ends when the pool runs empty.
        while (std::ssize(ids) < count && !pool.isEmpty())
            pool.remove(ids.emplace_back(pool.selectId()));
        return ids;
    }

    ProbabilityHelper::Selector makePool(const std::vector<eCardType>& cardTypes, const std::vector<int>& excludedIds,
                                         const StageRow& stage) const {
        // Fetched once for the whole table rather than once for a card.
        const OrderedSet<int> takenIds = getStage().getCardIdHash();
        const auto isValid = [&](const StatEffect& effect) { return isAllowed(effect, stage) && isUseful(effect); };
        ProbabilityHelper::Selector pool;
        tableOf<CardTable>().forEach([&](const CardRow& card) {
            const bool isAsked =
                std::ranges::count(cardTypes, card.cardType()) > 0 && std::ranges::count(excludedIds, card.id()) == 0;
            // An overlapping card stays drawable after it has been taken; others drop out for the
            // rest of the stage.
            const bool isSpent = !card.isOverlapping() && takenIds.contains(card.id());
            // A single effect that is not allowed or not useful rules out the whole card, while a
            // card without effects passes.
            if (isAsked && !isSpent && std::ranges::all_of(card.statEffects(), isValid))
                pool.add(card.id(), static_cast<float>(card.weight()));
        });
        return pool;
    }

    bool isAllowed(const StatEffect& effect, const StageRow& stage) const {
        const auto flag = m_entranceObjectTable.find(effect.mainObjectType);
        // The stage holds its allowed objects as bits. With bits 1 and 4 set, the value is 5: a
        // flag of 4 passes, since 5 & 4 is 4, and a flag of 2 fails, since 5 & 2 is 0. A type
        // missing from the table is not restricted.
        return flag == m_entranceObjectTable.end() || (toInt(stage.entranceObject()) & toInt(flag->second)) != 0;
    }

    // Not when it would turn the hero into itself, or names a unit that the player left at home.
    static bool isUseful(const StatEffect& effect) {
        const auto isLeftOut = [&](eEntity entityType) {
            // An object id of 0 names no particular unit, so such an effect is never left out.
            return effect.objectId > 0 && !getOrganizes(entityType)->getSelectPreset()->isRegisted(effect.objectId);
        };
        // For a Transform effect, the value is the id of the hero to turn into.
        if (effect.statType == eStat::Transform && effect.value.toInt() == getData<LocalHeroData>().selectHeroId())
            return false;
        if (effect.statType == eStat::FreeTowerConstruction && isLeftOut(eEntity::Tower))
            return false;
        // The preset matters only for soldiers here; effects on other objects have nothing left to
        // fail.
        return effect.mainObjectType != eStatEffectMainObjectType::Soldier || !isLeftOut(eEntity::Soldier);
    }

    // Ties the object type of an effect to the stage flag that must be set for it. A type added
    // here becomes restricted; until then isAllowed lets it through.
    const std::map<eStatEffectMainObjectType, eStageEntranceObject> m_entranceObjectTable{
        {eStatEffectMainObjectType::Soldier, eStageEntranceObject::Soldier},
        {eStatEffectMainObjectType::Tower, eStageEntranceObject::Tower},
        {eStatEffectMainObjectType::Hero, eStageEntranceObject::Hero},
        {eStatEffectMainObjectType::Currency, eStageEntranceObject::Currency},
        {eStatEffectMainObjectType::Castle, eStageEntranceObject::Castle},
        {eStatEffectMainObjectType::GameSetting, eStageEntranceObject::GameSetting}};
};
REGISTER_PROTOCOL(LocalProtocolDrawCards);

struct LocalProtocolSelectCard : LocalProtocol<Req_SelectCard> {
    Response answer(const Request& req) override {
        if (!findRow<CardRow>(req.cardId))
            return error(eLocalProtocolError::FailedFindRow);
        // The id is kept with the stage, and makePool reads it in later draws.
        getStage().addCardId(req.cardId);
        return {};
    }
};
REGISTER_PROTOCOL(LocalProtocolSelectCard);

struct LocalProtocolPayToDrawCard : LocalProtocol<Req_PayToDrawCard> {
    Response answer(const Request&) override {
        Response res;
        // Takes the minerals only; the cards come from a draw request.
        if (!getStage().tryUseMineral(getSetting(GameSettingRow::eType::MineralToDrawCard), res.mineral))
            return error(eLocalProtocolError::NotEnoughCurrency);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolPayToDrawCard);

struct LocalProtocolBuySpecialCard : LocalProtocol<Req_BuySpecialCard> {
    Response answer(const Request& req) override {
        // Looked up before the payment, so an unknown card costs no gems.
        if (!findRow<CardRow>(req.cardId))
            return error(eLocalProtocolError::FailedFindRow);
        Response res;
        const int price = getSetting(GameSettingRow::eType::SpecialCardOrderGem);
        if (!tryUseCurrency(eCurrency::Gem, price, res.gem, res.isNewClearMission))
            return error(eLocalProtocolError::NotEnoughCurrency);
        getStage().addCardId(req.cardId);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolBuySpecialCard);

} // namespace
} // namespace Game
