/*
 * Enumerates a stage's difficulty, card and playback choices; the entrance kinds are bits, so
 * Soldier with Hero is 5.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Game {

NAMED_ENUM(eStageDifficulty, None, Easy, Normal, Hard);
// Bits: the kinds of card that a stage may offer.
NAMED_FLAGS(eStageEntranceObject, None = 0, Soldier = 1, Tower = 2, Hero = 4, Currency = 8, Castle = 16,
            GameSetting = 32);
NAMED_ENUM(eAdditionalMonsterSpawn, DestroyTower, FirstHitCastle, NoMoreMonster);
// Positions, not factors: One is 0 and Two is 1.
NAMED_ENUM(eStagePlaybackSpeed, One, Two);
NAMED_ENUM(eTowerAutoRepairStatus, Auto, Manual);

NAMED_ENUM(eCardType, None, Encourage, NormalCommon, NormalSpecial);
NAMED_ENUM(eCardSelectStatus, None, ReadyToSelectEncourage, ReadyToSelectNormal);
NAMED_ENUM(eCardSelectCost, Free, Paid);

} // namespace Game
