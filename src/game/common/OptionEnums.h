#pragma once

#include "engine/core/Enum.h"

namespace Game {

NAMED_ENUM(eGraphicQuality, Low, Mid, High);
// B mirrors the stage's bottom menus.
NAMED_ENUM(eStageLayout, A, B);
NAMED_ENUM(eSound, Bgm = 1, Sfx);

} // namespace Game
