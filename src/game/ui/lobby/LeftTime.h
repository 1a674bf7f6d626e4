#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "zelnor/time/DateTime.h"

namespace Game {
using namespace Zelnor;

// Shows the time until that moment once a second, and ends when it has come.
Routine coShowLeftTime(Ref<Label> label, DateTime end);

} // namespace Game
