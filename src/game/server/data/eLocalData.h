#pragma once

#include "engine/core/Enum.h"
#include "zelnor/store/LocalData.h"

namespace Game {
using namespace Zelnor;

// The saved blocks. Each block class names its member as `key`, and is stored under that member's name.
NAMED_ENUM(eLocalData, Uuid, User, Item, Game, Currency, Hero, Soldier, Chapter, Stage, Organize, Shop, Mission,
           SeasonPass, Attendance, Ad, Ranking, Tutorial, AFK);

} // namespace Game
