#pragma once

#include "engine/scene/Ref.h"
#include "game/common/EntityEnums.h"
#include "game/common/ItemEnums.h"
#include "game/common/ProgressEnums.h"
#include "game/common/StatEnums.h"
#include "game/table/eTable.h"
#include "zelnor/value/LocalValue.h"

namespace Game {
using namespace Zelnor;

// Conversions between the game's kinds of things, and its smallest rules.
namespace GameHelper {

LocalValue::eValue getStatValueType(eStat stat);

inline Vec3 toVector3(Vec2 v) {
    return {v.x, 0, v.y};
}
inline Vec2 toVector2(Vec3 v) {
    return {v.x, v.z};
}
void makeXAsixCenter(Object& object);

// Of the scene being played.
bool isStageScene();
bool isAFKScene();
bool isBattleState();
void runCameraShake();

eTeam getOpposingTeam(eTeam team);
// The kinds of that team's entities that can be attacked. Only ranged attackers reach the player's towers.
std::vector<eEntity> getSearchEntityTypes(eTeam team, bool isRanged);
std::vector<eEntity> getSearchEntityTypes(eTeam team, bool isOpposite, bool isRanged);
eStatEffectMainObjectType toStatEffectMainObjectType(eEntity entityType);

eCurrency toCurrencyType(eOrderType orderType);
eOrderType toOrderType(eCurrency currencyType);
eShop getShopType(eCurrency currencyType);
eTable missionClassToTable(eMissionClass missionClass);
// A negative percent lowers the cost, but not below 0.
int calcReductionCost(int cost, int percent);
inline bool isMaxGrade(eGrade grade) {
    return grade == eGrade::Mythic;
}

// Makes the next pause of the application schedule no reminder and open no box.
void ignoreApplicationPauseAction(bool isIgnore);

} // namespace GameHelper

} // namespace Game
