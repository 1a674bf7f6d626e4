/*
 * Puts a chosen battle card into effect, in two separate ways. applySelectCard() fetches the
 * stage's card list and hands it to the entities together with the new card.
 * applySelectCardImmediately() walks the card's own effects and changes the shared StageHelper,
 * the currency or the hero's form. A stat that apply() does not list is passed over there without
 * an error.
 */
#include "game/ui/stage/card/CardEffects.h"

#include "game/entity/EntityHelper.h"
#include "game/entity/character/Hero.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalStage.h"
#include "game/server/packet/BattlePackets.h"
#include "game/table/AllTables.h"
#include "game/table/GameTableHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/ui/stage/card/UISelectCard.h"
#include "game/world/StageHelper.h"

namespace Game {

namespace {

using Target = eStatEffectMainObjectType;

void addSummonCount(int soldierId, int count) {
    auto& counts = StageHelper::instance().soldierSummonCount();
    // An id of 0 stands for all soldiers. Any other id raises the count of that soldier alone and
    // returns before the messages below.
    if (soldierId != 0)
        return counts.addCountBySoldier(soldierId, count);
    counts.addCommonCount(count);
    // The message carries a single soldier id, so a common gain has to be announced once for every
    // soldier in the table.
    for (const auto& soldier : tableOf<SoldierTable>().toList())
        UIComponent::sendMessage(eUIMessage::UpdateSoldierSpawnCount, soldier->id());
}

// Refuses an effect that is not aimed at the hero or that names the form the hero already has. It
// then logs an error and changes nothing.
void transformHero(const StatEffect& effect) {
    const int heroId = effect.value.toInt();
    if (effect.mainObjectType != Target::Hero || heroId == StageHelper::instance().heroId())
        return Logx::error("Invalid transformation type {0}", effect.statType);
    // The id is stored before the hero is looked up. With no living hero the new form is still
    // recorded and announced, and just the change of the body is left out.
    StageHelper::instance().setHeroId(heroId);
    if (const Ref<Hero> hero = findLivingHero())
        hero->transformation(heroId);
    UIComponent::sendMessage(eUIMessage::TransformHero, heroId);
}

void apply(const StatEffect& effect, Ref<Object> cardIcon) {
    StageHelper& run = StageHelper::instance();
    const bool isForTowers = effect.mainObjectType == Target::Tower;
    switch (effect.statType) {
    case eStat::SummonCount: return addSummonCount(effect.objectId, effect.value.toInt());
    case eStat::EnergyPerSecond:
        // Reads the sum and writes it back, so cards add up: 0.5 on top of an earlier 0.25 gives
        // 0.75.
        run.setAddEnergyPerSecond(run.addEnergyPerSecond() + effect.value.toFloat());
        return UIComponent::sendMessage(eUIMessage::UpdateEnergyChargeTime);
    case eStat::OneMiningMineral:
        // The amount goes to two places: the run's own record of what cards gave, and the entities
        // through EntityHelper.
        run.addOneMiningMineralByCard(effect.value.toInt());
        return EntityHelper::instance()->addOneMiningMineral(effect.value.toInt());
    case eStat::Transform: return transformHero(effect);
    case eStat::FreeTowerConstruction:
        // The count is kept by the effect's object id. An effect with another target is dropped
        // silently.
        if (isForTowers)
            run.freeTowerConstruction().addCount(effect.objectId);
        return;
    case eStat::OrderCostReduction:
        if (isForTowers)
            run.orderCostReduction().addPercent(eEntity::Tower, effect.value.toInt());
        return;
    case eStat::UpgradeCostReduction:
        // Two targets are allowed here, so the choice below can take everything that is not a
        // tower for the castle.
        if (isForTowers || effect.mainObjectType == Target::Castle)
            run.upgradeCostReduction().addPercent(isForTowers ? eEntity::Tower : eEntity::OurCastle,
                                                  effect.value.toInt());
        return;
    case eStat::MineralCount:
        // The one effect that uses the card's icon, which goes along with the request for the
        // currency.
        return GameLocalDataHelper::getInstance()->requestAddCurrency(eUICurrencyPosition::Main, eCurrency::Mineral,
                                                                      effect.value.toInt(), cardIcon);
    default: return;
    }
}

} // namespace

void applySelectCard(int cardId) {
    GameLocalDataHelper::getInstance()->request(Req_GetStage{}, [&](const Res_GetStage& res) {
        // If the request fails, the entities are left as they were.
        if (res.isSuccess())
            EntityHelper::instance()->applySelectCard(res.stage->cardIds(), cardId);
    });
}

void applySelectCardImmediately(const UISelectCard& card) {
    const auto row = rowOf<CardRow>(card.cardId());
    for (const StatEffect& effect : row->statEffects())
        apply(effect, card.icon());
}

} // namespace Game
