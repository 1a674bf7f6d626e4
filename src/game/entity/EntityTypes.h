#pragma once

#include "engine/core/OrderedSet.h"
#include "game/common/EntityEnums.h"
#include "zelnor/common/Logx.h"

#include <cstdint>

namespace Game {

using namespace Zelnor;

// A member's name is that of its clip, and its value that of an animator's motion.
NAMED_ENUM(eEntityMotion, None, Idle, Walk, Attack, Dead, Work, Birth, Skill, Explosion, Launch, Escape, Attack01 = 99);
NAMED_ENUM(eEntityDirection, None, Right, Left);
NAMED_ENUM(eEntityMotionEvent, Attack, Skill, Dead);

// Units know each other only by these. 0 is nobody.
using Uuid = std::int64_t;
using UuidSet = Engine::OrderedSet<Uuid>;

} // namespace Game
