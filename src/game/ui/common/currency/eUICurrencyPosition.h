#pragma once

#include "engine/core/Enum.h"

namespace Game {

// Where a counter sits: in the screen's own bar, or inside a window.
NAMED_ENUM(eUICurrencyPosition, None, Main, Window);

} // namespace Game
