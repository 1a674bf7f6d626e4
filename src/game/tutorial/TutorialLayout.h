#pragma once

#include "engine/scene/Object.h"
#include "game/ui/common/widget/UIToolTip.h"

#include <span>

namespace Game {

using namespace Engine;

// Where the tutorial's own things may stand: on screen, and over no text of the screen below nor anything the step
// points at. Areas are in the tutorial canvas's world.
namespace TutorialLayout {

// Where a point of any canvas, the world map's included, lies on the tutorial's.
Vec2 onOurCanvas(const Object& object, Vec3 position);
// The object's rect as the tutorial's canvas sees it; for a label, only the block of its text.
Rect areaOf(const Object& object);
// Inside `screen`, and over none of `keepClear`.
bool isClear(const Rect& area, const Rect& screen, std::span<const Rect> keepClear);
// Over some text that is seen, other than those below `ours`.
bool coversText(const Rect& area, const Object& ours);
// What is to be read or touched: the texts that are seen, and the middle of the controls that show, where a tap on
// them lands; other than those below `ours` or `alsoOurs`, and only those of the window on top, and its title plate,
// when one is open.
std::vector<Rect> textsAndControls(const Object& ours, const Object& alsoOurs);
// From a bubble's tip to the bubble: the way it may move from its place and still point at what it speaks of.
Vec2 awayFromTip(UIToolTip::eArrowAnchor tip);
// The part of the screen that the things of a step at `place` may take: inside the window on top, if it lies there.
Rect roomAt(const Object& place, const Rect& screen);

} // namespace TutorialLayout

} // namespace Game
