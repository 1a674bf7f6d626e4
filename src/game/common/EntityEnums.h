#pragma once

#include "engine/core/Enum.h"

namespace Game {

// A is the player's side, B the monsters', Neutral the map's way points.
NAMED_ENUM(eTeam, None, A, B, Neutral);
NAMED_ENUM(eEntity, None, OurCastle, MonsterCastle, Hero, Monster, Tower, MonsterTower, Mine, Miner, Soldier, WayPoint);
NAMED_ENUM(eAttackType, None, Melee, Ranged);
NAMED_ENUM(eMonsterType, None, Normal, Special, Boss);
NAMED_ENUM(eTowerAttackType, Normal = 1, Special);
NAMED_ENUM(eSoldierAction, Idle = 1, Attack, Defense);

NAMED_ENUM(eSkillAttackType, None, AreaAttack, ChainAttack, Heal);
NAMED_ENUM(eSkillEffectActiveType, Self = 1, Other);
NAMED_ENUM(eSkillScreenEffect, None, CameraShake);
NAMED_ENUM(eBuffTarget, Enemy = 1, OneSelf, Our);

} // namespace Game
