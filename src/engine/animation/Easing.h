#pragma once

#include "engine/core/Enum.h"

namespace Engine {

// Step holds until the end. In starts slowly, Out arrives slowly and Smooth does both. BackIn draws back first and
// BackOut overshoots; Bounce and Elastic settle at the end.
NAMED_ENUM(eEase, Linear, Step, In, Out, Smooth, BackIn, BackOut, Bounce, Elastic);

// Takes 0 to 0 and 1 to 1; `t` is held to that range.
float eased(eEase ease, float t);

} // namespace Engine
