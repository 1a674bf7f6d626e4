#pragma once

#include <string>
#include <vector>

// Whether the tutorial's bubble, its guide, the pointing hand and the toasts leave in sight what a player must read.
namespace Playtest {

// Each thing that one of them covers in the drawn boxes, with both paths: any text, and for the bubble and the guide
// the middle of any control too, of the screen or of the window on top (the hand may lie over what it points at); what
// the step is about; the wave banner and its reward, a boss's band and a toast; the window's title. Also each of them
// but the hand that reaches past the screen's edge, or past the edge of the window that its step lies in.
std::vector<std::string> findCoveringHints();

} // namespace Playtest
