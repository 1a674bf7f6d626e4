#pragma once

#include "engine/scene/Object.h"

// Finds what is on screen by the names that scripts use (docs/playtest.md).
namespace Playtest {

using namespace Engine;

// In the order of the tree.
std::vector<Ref<Object>> findTargets(std::string_view target);
// Throws unless there is exactly one.
Object& findTarget(std::string_view target);

// The part of the screen that an object covers, less what masks cut off. Without a rect it counts as one pixel.
Rect visibleArea(const Object& object);
// The pixels that a rect in the object's own units covers, from the bottom left of the screen.
Rect screenArea(const Object& object, const Rect& local);
// What the masks above the object and the screen's edges leave of an area.
Rect unmaskedPart(const Object& object, Rect area);

// What a tap on the target would meet: a control that acts, one that is switched off (by its own flag or a group
// above it) or only greyed out as not now, or nothing that it can land on (missing, covered, taking no touches).
enum class eTapOutcome { Acts, SwitchedOff, Greyed, OutOfReach };
struct TapFinding {
    eTapOutcome outcome;
    // Empty when it acts.
    std::string reason;
    Vec2 point;
};
TapFinding findTap(std::string_view target);
// A tap lands on a greyed control too, and leaves it to the game to ignore.
bool isTouchable(const TapFinding& finding);

// The screen position at which a touch lands on the target. Throws when it is missing, covered, takes no touches or
// is switched off.
Vec2 pointToTouch(std::string_view target);
bool canReach(std::string_view target);

// What a player could touch now: the controls that nothing covers, and the things in the world that can be picked.
struct Touchable {
    Ref<Object> object;
    Vec2 position;
};
std::vector<Touchable> findTouchables();

// Of the labels on screen at and below the object.
std::vector<std::string> textsOf(Object& object);
// The texts on screen that do not fit their labels, each with its path.
std::vector<std::string> findOverflows();
// A line for each control and each text on screen.
std::string describeScreen();

} // namespace Playtest
