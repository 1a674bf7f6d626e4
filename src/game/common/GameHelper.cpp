/*
 * Small conversions between the game's enums, plus a few helpers for stats, positions, costs and
 * pausing. The mappings keep no state and send values they do not list to a default, mostly None.
 */
#include "game/common/GameHelper.h"

#include "engine/scene/Object.h"
#include "game/platform/GameNotificationHelper.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

namespace GameHelper {

LocalValue::eValue getStatValueType(eStat stat) {
    switch (stat) {
    case eStat::Health:
    case eStat::RangedAttackTargetCount:
    case eStat::SummonCount:
    case eStat::AttackCount:
    case eStat::SkillCooldown:
    case eStat::ChainCount:
    case eStat::MinerCount:
    case eStat::MineralCount: return LocalValue::eValue::Int;
    // A stat that is not listed above counts as Float, so a new whole-number stat needs its own
    // case.
    default: return LocalValue::eValue::Float;
    }
}

void makeXAsixCenter(Object& object) {
    const Vec3 position = object.localPosition();
    object.setLocalPosition({0, position.y, position.z});
}

eTeam getOpposingTeam(eTeam team) {
    switch (team) {
    case eTeam::A: return eTeam::B;
    case eTeam::B: return eTeam::A;
    default: return eTeam::None;
    }
}

// `team` is the side being searched for, not the one searching. `isRanged` matters only for side
// A, where it adds towers; side B's towers are always included. Other teams give an empty list.
std::vector<eEntity> getSearchEntityTypes(eTeam team, bool isRanged) {
    if (team == eTeam::A && isRanged)
        return {eEntity::OurCastle, eEntity::Hero, eEntity::Soldier, eEntity::Tower};
    if (team == eTeam::A)
        return {eEntity::OurCastle, eEntity::Hero, eEntity::Soldier};
    if (team == eTeam::B)
        return {eEntity::MonsterCastle, eEntity::Monster, eEntity::MonsterTower};
    return {};
}

// Here `team` may be the searcher's own: a melee search from side B with `isOpposite` set looks up
// side A and gives castle, heroes and soldiers.
std::vector<eEntity> getSearchEntityTypes(eTeam team, bool isOpposite, bool isRanged) {
    return getSearchEntityTypes(isOpposite ? getOpposingTeam(team) : team, isRanged);
}

eStatEffectMainObjectType toStatEffectMainObjectType(eEntity entityType) {
    switch (entityType) {
    case eEntity::OurCastle:
    // Miners share the castle's effects; the monsters' side falls to None.
    case eEntity::Miner: return eStatEffectMainObjectType::Castle;
    case eEntity::Hero: return eStatEffectMainObjectType::Hero;
    case eEntity::Tower: return eStatEffectMainObjectType::Tower;
    case eEntity::Soldier: return eStatEffectMainObjectType::Soldier;
    default: return eStatEffectMainObjectType::None;
    }
}

eCurrency toCurrencyType(eOrderType orderType) {
    switch (orderType) {
    case eOrderType::Gold: return eCurrency::Gold;
    case eOrderType::Gem: return eCurrency::Gem;
    default: return eCurrency::None;
    }
}

eOrderType toOrderType(eCurrency currencyType) {
    switch (currencyType) {
    case eCurrency::Gold: return eOrderType::Gold;
    case eCurrency::Gem: return eOrderType::Gem;
    default: return eOrderType::None;
    }
}

eShop getShopType(eCurrency currencyType) {
    switch (currencyType) {
    case eCurrency::Gold: return eShop::Gold;
    case eCurrency::Gem: return eShop::Gem;
    default: return eShop::None;
    }
}

eTable missionClassToTable(eMissionClass missionClass) {
    switch (missionClass) {
    case eMissionClass::Account: return eTable::AccountMission;
    case eMissionClass::Weekly: return eTable::WeeklyMission;
    // Any class other than Account and Weekly is treated as daily, there being no None result
    // here.
    default: return eTable::DailyMission;
    }
}

// The percentage is signed, and a negative one lowers the cost: 200 at -25 gives 200 - 50 = 150.
// The division drops fractions towards zero, so 99 at -10 loses 9 and gives 90. The product is
// taken in 64 bits so it cannot overflow an int, and anything below -100 percent stops at 0.
int calcReductionCost(int cost, int percent) {
    return std::max(0, cost + static_cast<int>(std::int64_t{cost} * percent / 100));
}

// Sets both flags together, and they stay set until a call with false clears them.
void ignoreApplicationPauseAction(bool isIgnore) {
    GameNotificationHelper::getInstance()->setIsNotSendNotification(isIgnore);
    UIHelper::instance()->isNotShowPauseMsg = isIgnore;
}

} // namespace GameHelper

} // namespace Game
