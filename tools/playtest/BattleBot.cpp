/*
 * Plays one battle through the game's own buttons until the success or the fail window shows. play
 * repeats takeTurn, which first clears what has to be answered, then records the state of the
 * battle, sends a soldier, uses the hero's skill and spends minerals. Spending is done in two
 * steps: offers are gathered as a price with an action, and at most the cheapest is carried out.
 * The counts of soldiers and cards grow by the result of the tap, so a failed tap is tried again
 * on a later turn.
 */
#include "playtest/BattleBot.h"

#include "engine/scene/World.h"
#include "game/common/Define.h"
#include "game/common/GameHelper.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/building/Castle.h"
#include "game/entity/building/OurTower.h"
#include "game/server/member/LocalOrganize.h"
#include "game/server/protocol/GameLocalProtocol.h"
#include "game/table/AllTables.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/ui/stage/card/UISelectCard.h"
#include "game/world/StageHelper.h"

namespace Playtest {

using namespace Game;

namespace {

constexpr int maxTowers = 6;
// Cards never get dearer, so the bot counts each as this much more, or it would buy nothing else.
constexpr int cardReluctance = 30;

EntityHelper& units() {
    return *EntityHelper::instance();
}

std::shared_ptr<LocalOrganize> lineUp(eEntity type) {
    return GameLocalProtocol::getOrganizes(type)->getSelectPreset();
}

float castleHealth() {
    // A share of the maximum: 150 of 200 gives 0.75.
    const EntityStats& stats = units().getOurCastle()->stats();
    return stats.health() / stats.maxHealth();
}

std::optional<Vec3> freeSiteNearestToCastle() {
    // Only x and y count; z is dropped.
    const auto distance = [](Vec3 site) { return glm::distance(Vec2(site), Vec2(units().getOurCastlePosition())); };
    std::optional<Vec3> nearest;
    // Slots that are not live are ignored, and of two at the same distance the earlier stays.
    // Without a live slot the result is unset, and offerNewTower then offers no tower.
    for (const auto& slot : service<World>().root().getAllInChildren<OurTowerDeploySlot>())
        if (const Vec3 site = slot->object().position();
            slot->isLive() && (!nearest || distance(site) < distance(*nearest)))
            nearest = site;
    return nearest;
}

} // namespace

BattleResult BattleBot::play() {
    // Returning true ends the repetition. The windows are looked at before the turn, so no turn is
    // taken once the battle is decided.
    m_hands.persist("in a battle", 1200, [this] {
        m_result.isWon = isShown("UIBattleSuccessWindow");
        if (m_result.isWon || isShown("UIBattleFailWindow"))
            return true;
        takeTurn();
        return false;
    });
    // The castle's health is sampled once per turn, so the last sample of a lost battle can still
    // be above 0.
    if (!m_result.isWon)
        m_result.castleHealth = 0;
    return m_result;
}

void BattleBot::takeTurn() {
    // Either of these uses up the turn, and the card is tried only if there was no tutorial step
    // to pass.
    if (m_hands.passTutorial() || m_hands.tap("UISelectCard[0]"))
        return;
    if (!GameHelper::isBattleState()) {
        m_hands.tap("Fight");
        return;
    }
    // This comes before the test of m_doesNothing, so that an idle bot still records time and
    // castle health.
    watchBattle();
    if (m_doesNothing)
        return;
    sendSoldier();
    if (!isShown("UIStageHeroMenu/Skill/Cooling"))
        m_hands.tap("UIStageHeroMenu/Skill");
    // At the limit the button is tapped without a look at minerals, and the turn buys nothing
    // else. Below it, the same button is one of the offers in spendMinerals.
    if (StageHelper::instance().monsterHuntingValue() >=
            GameLocalProtocol::getSetting(GameSettingRow::eType::MaxHuntingValue) &&
        isShown("Hunting")) {
        // The button takes up to a second to notice.
        m_hands.wait(1);
        m_hands.tap("Hunting");
    } else {
        spendMinerals();
    }
    m_hands.closeWindows();
}

void BattleBot::watchBattle() {
    const double now = service<Clock>().time();
    // The first turn in battle sets the start and later turns keep it, so the seconds do not
    // include what came before the fight.
    m_startTime = m_startTime.value_or(now);
    m_result.seconds = now - *m_startTime;
    m_result.castleHealth = std::min(m_result.castleHealth, castleHealth());
}

void BattleBot::sendSoldier() {
    const auto soldiers = lineUp(eEntity::Soldier);
    // The count is never reset here; the remainder walks round the line-up, so with three soldiers
    // the seats go 0, 1, 2, 0. Since it moves on only after a tap that worked, the bot saves up
    // for a dear soldier instead of skipping it.
    const int sit = m_soldiersSent % soldiers->organizeCount();
    // The mirrored layout puts the first in line on the right.
    const int button = chosenStageLayout() == eStageLayout::A ? sit : Define::MAX_ORGANIZE_COUNT - 1 - sit;
    if (held(eCurrency::Energy) >= rowOf<SoldierRow>(soldiers->findId(sit))->energyForSpawn())
        m_soldiersSent += m_hands.tap(fmt::format("UISoldierSpawnButton[{}]/Soldier", button));
    else if (!isShown("CommonMenu/Gift/Cooling"))
        m_hands.tap("CommonMenu/Gift");
}

void BattleBot::spendMinerals() {
    std::vector<Purchase> offers;
    // A button without a price makes no offer. The action copies the target because it runs after
    // this lambda has returned.
    const auto offerButton = [&](const char* target) {
        if (const auto price = priceOf(target))
            offers.push_back({*price, [this, target] { m_hands.tap(target); }});
    };
    offerButton("CallHero");
    offerButton("CommonMenu/Upgrade");
    offerNewTower(offers);
    offerUpgrades(offers);
    // The surcharge grows with each card: after two cards the next counts 30 * 3 = 90 more. The
    // raised price is also what is compared with the minerals held, so a card that costs 50 is
    // then bought only from 140 on.
    if (isShown("Hunting"))
        offers.push_back(
            {UISelectCard::getPrice(UISelectCard::eBuyType::Mineral) + cardReluctance * (m_cardsBought + 1),
             [this] { m_cardsBought += m_hands.tap("Hunting"); }});
    // With no offers this is end(), which must be tested before the price is read. If the cheapest
    // is out of reach, so are the others.
    const auto cheapest = std::ranges::min_element(offers, {}, &Purchase::price);
    if (cheapest != offers.end() && cheapest->price <= held(eCurrency::Mineral))
        cheapest->make();
}

void BattleBot::offerNewTower(std::vector<Purchase>& offers) {
    const int built = units().getCount(eEntity::Tower);
    // Tried on each turn with a tower until the tap works. It stands before the return below, so
    // it also happens when there is no room for another tower.
    if (built > 0 && !m_isAutoRepairOn)
        m_isAutoRepairOn = m_hands.tap("AutoRepair");
    const auto site = freeSiteNearestToCastle();
    if (!site || built >= maxTowers)
        return;
    const auto towers = lineUp(eEntity::Tower);
    // Towers take turns by the number standing: with three in the line-up, the fourth has built =
    // 3 and comes from seat 0 again.
    const int sit = built % towers->organizeCount();
    offers.push_back({rowOf<TowerRow>(towers->findId(sit))->orderMineral(),
                      [=, this] { useBuilding(*site, fmt::format("TowerCell[{}]/Build", sit)); }});
}

void BattleBot::offerUpgrades(std::vector<Purchase>& offers) {
    const auto offer = [&](int price, Vec3 place, const char* button) {
        // A price of 0 or less is left out, or it would beat each real offer in the search for the
        // cheapest.
        if (price > 0)
            offers.push_back({price, [=, this] { useBuilding(place, button); }});
    };
    // Death is tested first, so a dead tower is offered for repair alone. One under construction
    // offers nothing, and the others are priced by the row of their present level.
    for (const Ref<OurTower>& tower : units().findEntities<OurTower>(eEntity::Tower)) {
        if (tower->isDead())
            offer(tower->repairMineral(), tower->position() + Vec3(0, 0.3f, 0), "UIUpgradeTowerPanel/Repair");
        else if (!tower->isConstructing())
            offer(tableOf<TowerUpgradeTable>().findRow(tower->id(), tower->level())->needMineral(),
                  tower->centerPosition(), "UIUpgradeTowerPanel/Upgrade");
    }
    const Ref<Castle> castle = units().getOurCastle();
    if (castleHealth() < 0.6f && units().getCount(eEntity::Tower) > 0)
        offer(rowOf<CastleUpgradeRow>(castle->level())->needMineral(), castle->centerPosition(),
              "UIUpgradeCastlePanel/Upgrade");
}

// The place is tapped before the button, which belongs to the panel for that spot. The pause
// follows only a button that was really tapped.
void BattleBot::useBuilding(Vec3 place, std::string_view button) {
    m_hands.tapField(place);
    if (m_hands.tap(button))
        m_hands.wait(0.5f);
}

} // namespace Playtest
