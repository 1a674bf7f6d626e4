#pragma once

#include "game/common/OptionEnums.h"
#include "game/table/system/SettingTables.h"
#include "game/ui/common/LoadWidget.h"

namespace Game {

class Hero;

// What the controls of the stage's screen share.

eStageLayout chosenStageLayout();
int gameSettingValue(GameSettingRow::eType type);
// Null when he is dead or absent.
Ref<Hero> findLivingHero();

// The texts of count-downs: all the seconds that are left, or only those of the last minute begun.
std::string formatWholeSeconds(double totalSecond, int day, int hour, int minute, int second);
std::string formatSecondsPart(double totalSecond, int day, int hour, int minute, int second);

// The boxes of what takes taps under the roots, in the space of `space`. Backdrops as wide or as high as `largest` are
// no controls.
std::vector<Rect> controlBoxes(const std::vector<Ref<Object>>& roots, const Object& space, Vec2 largest);

// Swells the object to that scale and back, each in that much game time.
Routine coPulse(Ref<Object> object, float scale, float time);

} // namespace Game
