#pragma once

#include "zelnor/ui/core/UICallback.h"

namespace Game {
using namespace Zelnor;

// The dialogue around a cloud save or load: the question, the sign-in and the result.
namespace CloudDataController {

void save();
// Restarts the game when it succeeds.
void load();

} // namespace CloudDataController

} // namespace Game
