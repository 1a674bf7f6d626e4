/*
 * Pays for each kill in the idle mode with gold and perhaps a treasure bag. deadMonster runs the
 * steps in a fixed order over the shared m_treasureBag: raise the chance, roll for a bag, drop
 * gold. A boss's death then resets the bag's state and heals the hero.
 */
#include "game/world/afk/AFKHelper.h"

#include "engine/core/Random.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/character/Hero.h"
#include "game/helper/GamePoolHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/MonsterTables.h"
#include "game/table/lobby/AFKTables.h"
#include "game/ui/afk/DropMarkers.h"
#include "game/ui/afk/UIAFKScene.h"
#include "game/ui/afk/UIAFKTreasureBags.h"
#include "game/ui/common/eUIMessage.h"

namespace Game {

void AFKHelper::deadMonster(int monsterId, Vec3 worldPosition) {
    const bool isBoss = rowOf<MonsterRow>(monsterId)->monsterType() == eMonsterType::Boss;
    // Raised before the roll, so a kill counts towards its own chance: from 1 percent with a gain
    // of 2, the first kill rolls at 3.
    incTreasureBagProbability();
    dropTreasureBag(worldPosition);
    dropGold(isBoss, worldPosition);
    if (isBoss) {
        // Comes after the boss's own roll, which still uses the chance built up so far.
        m_treasureBag.initialize();
        restoreHeroHealth();
    }
}

void AFKHelper::incTreasureBagProbability() {
    const int gain = tableOf<AFKSettingTable>().getIntValue(AFKSettingRow::eType::IncTreasureBagProbability);
    m_treasureBag.probability = std::min(m_treasureBag.probability + static_cast<float>(gain), 100.f);
    Logx::trace("Treasure bag probability {0}", m_treasureBag.probability);
}

void AFKHelper::dropTreasureBag(Vec3 position) {
    // The percentage becomes a fraction for the roll: at 25, a value above 0.25 drops nothing.
    if (!m_treasureBag.isEnableEnter || !UIScene::instance<UIAFKScene>()->bags().isEmptyBag() ||
        service<Random>().value() > m_treasureBag.probability * 0.01f)
        return;
    // Bars further bags until the state is reset, though the probability goes on rising with each
    // kill.
    m_treasureBag.isEnableEnter = false;
    GamePoolHelper::getInstance()->pop<UIAFKDropTreasureBag>(
        eResource::UIAFKDropTreasureBag, [position](Ref<UIAFKDropTreasureBag> bag) { bag->initialize(position); });
}

void AFKHelper::dropGold(bool isBoss, Vec3 position) const {
    const int gold = rowOf<AFKRewardGoldRow>(1)->getRewardGold(m_round, isBoss);
    UIComponent::sendMessage(eUIMessage::AddAFKAcquiredGold, gold);
    GameLocalDataHelper::getInstance()->requestAddCurrencyCallback(eCurrency::Gold, gold, [&](LocalItemPtr item) {
        GamePoolHelper::getInstance()->pop<UIAFKDropGold>(
            eResource::UIAFKDropGold, [position, item](Ref<UIAFKDropGold> drop) { drop->initialize(position, item); });
    });
}

void AFKHelper::restoreHeroHealth() {
    // A dead hero is not healed here. AFKScene::loadHero is what revives one.
    if (const auto hero = EntityHelper::instance()->getHero(); !Entity::checkIsDead(hero))
        hero->restoreHealth(false);
}

} // namespace Game
