#pragma once

#include "game/common/OptionEnums.h"
#include "game/helper/GameResourceHelper.h"
#include "game/table/system/SettingTables.h"
#include "zelnor/ui/core/UIHelper.h"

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

// A new control, at its own size on the origin of its parent.
template <class T>
Ref<T> loadControl(eResource resourceId, Ref<Object> parent) {
    const Ref<T> control = GameResourceHelper::getInstance()->instantiate<T>(resourceId);
    UIHelper::setParent(parent, control->object(), SetParentOption::notFullAndReset());
    return control;
}

// Swells the object to that scale and back, each in that much game time.
Routine coPulse(Ref<Object> object, float scale, float time);

} // namespace Game
