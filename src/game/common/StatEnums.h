/*
 * Enumerates the stats and the ways in which an effect selects and changes them.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Game {

// Unnumbered members count on from the last number given: AttackMultiplier is 42, and AreaRadius1
// is 44 while AreaRadius2 is 104.
NAMED_ENUM(eStat, None, Health, Defense, Evade, AttackPower, AttackSpeed, MoveSpeed, RangedAttackTargetCount,
           AttackRange, SummonCount = 31, AttackCount = 41, AttackMultiplier, SkillCooldown, AreaRadius1, ChainCount,
           MinerCount = 51, EnergyPerSecond, OneMiningMineral, Transform = 61, FreeTowerConstruction = 71,
           AttackChance = 81, DamageTakenChance, UseSkillChance, OnKillChance, OnDeathChance, OrderCostReduction = 91,
           UpgradeCostReduction, MineralCount = 99, EnemySearchRange, MineSpeed, CastleHealthMultiplier,
           TowerHealthMultiplier, AreaRadius2);

// Hero is 1 here but 4 in eStageEntranceObject, so the two need converting.
NAMED_ENUM(eStatEffectMainObjectType, None, Hero, Tower, Soldier, Currency = 5, Castle = 7, GameSetting = 99);
NAMED_ENUM(eStatEffectSubObjectType, None, Skill, SkillTrigger, CardProportion);
NAMED_ENUM(eStatEffectValueType, None, Percent, Value);

} // namespace Game
