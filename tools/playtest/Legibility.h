#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace Engine {
class Label;
}

// Whether the texts on the screen's canvases read, judged from the pixels drawn.
namespace Playtest {

// How far apart two colours stand in lightness: from 1 (the same) to 21 (black and white).
float contrastRatio(float lightness, float otherLightness);
// The relative lightness of a colour whose channels are in the screen's gamma, from 0 for black to 1 for white.
float lightnessOf(float r, float g, float b);

// The block of lines as the label lays it in its rect, with the outline around it, in pixels from the bottom left.
Engine::Rect linesOf(const Engine::Label& label);

// Each text that a player would struggle to read, with its path and why: letters that stand at less than 3:1 from the
// plate behind them, letters smaller than 16 pixels at 1280x800, a text that overflows its label at its smallest size,
// or ink within a few pixels of the screen's edge.
// `measuresContrast` false spares the drawings, for a run in another language with the same colours.
std::vector<std::string> findIllegibleTexts(bool measuresContrast = true);

// Each of the images that the target names, where an icon rather than a text says what a thing is, whose opaque pixels
// stand at less than 3:1 from the plate behind them, with its path and how far they stand. Fails when none is on
// screen; `measuresContrast` false only looks for them.
std::vector<std::string> findFaintIcons(std::string_view target, bool measuresContrast = true);

} // namespace Playtest
