#pragma once

#include "engine/app/Application.h"

namespace Engine {

// Drives a run that has a window, in real time, until the game quits, the window is closed, or SIGINT or SIGTERM
// arrives. While the window is minimised the run is paused and makes no frames.
void runWindowLoop(Application& app);

} // namespace Engine
