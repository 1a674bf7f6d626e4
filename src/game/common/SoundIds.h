#pragma once

#include "engine/core/Enum.h"

namespace Game {

// The Sound rows that code plays by name; every other sound is named by a cell of another table.
NAMED_ENUM(eBgm, StageSuccess = 3, StageFail = 4, Boss = 5);
NAMED_ENUM(eSfx, SpawnHero = 10, TowerCompleted = 51, TowerDestroyed = 52, SpawnSoldier = 80, CastleExplosion = 81,
           BossAppearanceWarning = 243);
NAMED_ENUM(eUISfx, Error = 220, GetGold = 221, GaugeFill = 222, BuyShopItem = 223, ShopSoldOut = 225,
           BeforeOpenDrawChest = 226, OpenDrawChest = 227, AppearDrawItem = 228, WaveStart = 229, SelectCard = 231,
           ChangeRound = 233, IdleEnd = 234, EnhanceBlow = 235, LoadingOpen = 240, LoadingClose = 241, Logo = 242,
           GetMineral = 244, GetGem = 245);

} // namespace Game
