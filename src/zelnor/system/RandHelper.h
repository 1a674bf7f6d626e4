#pragma once

#include "engine/core/Math.h"

namespace Zelnor {
using namespace Engine;
}

// The "system" draws come from a generator of their own, seeded from the clock, and never reach their maximum.
namespace Zelnor::RandHelper {

int systemValue();
int systemRange(int max);
int systemRange(int min, int max);
// On a grid of millionths.
float systemRange(float min, float max);
float systemRange2(float min, float max);

// A point at a random angle and distance from (x, y).
Vec2 getPosition(float x, float y, float radius);
Vec2 getSystemPosition(float x, float y, float radius);

} // namespace Zelnor::RandHelper
