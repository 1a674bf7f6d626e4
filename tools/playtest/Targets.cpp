/*
 * Turns the targets that scripts write into live objects and screen points, and judges whether a
 * touch there would land. findTargets() follows a path down the active tree and keeps what is on
 * screen; findTap() insists on a single match and hands its centre to judgeTap(), whose verdict
 * decides for pointToTouch(), canReach() and findTouchables() too. Being on screen means being
 * active with a visibleArea() that is not empty. Positions count from the bottom left inside, but
 * from the top left in scripts and listings.
 */
#include "playtest/Targets.h"

#include "engine/picking/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/UiRect.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Playtest {
namespace {

// Objects outside a canvas, or in one that stands in the world, are seen by the main camera. The
// result may be null, which areaOf() and screenArea() turn into an empty area, so the object
// counts as off screen.
Ref<Camera> cameraOf(const Object& object) {
    const Ref<Canvas> canvas = object.getInParents<Canvas>();
    return canvas && !canvas->isInWorld ? canvas->viewer() : Camera::main();
}

bool isOnScreen(const Object& object) {
    return object.isActive() && !visibleArea(object).isEmpty();
}

bool listensToTouches(const Object& object) {
    return object.get<PressListener>() || object.get<DragListener>();
}

std::optional<std::string> textOf(const Object& object) {
    const Ref<Label> label = object.get<Label>();
    return label && label->isLive() && !label->text.empty() ? std::optional(label->text) : std::nullopt;
}

// A text that fits only by shrinking until it is hard to read counts too.
bool overflows(const Label& label) {
    constexpr float smallestReadable = 16;
    const TextMetrics metrics = label.metrics();
    return !metrics.fits || metrics.fontSize < smallestReadable;
}

// Lists a parent before its children, without `parent` itself. An inactive child hides its whole
// subtree.
void collectActive(const Object& parent, std::vector<Ref<Object>>& found) {
    for (const Ref<Object>& child : parent.children()) {
        if (child->isActive()) {
            found.push_back(child);
            collectActive(*child, found);
        }
    }
}

std::vector<Ref<Object>> activeBelow(const Object& parent) {
    std::vector<Ref<Object>> found;
    collectActive(parent, found);
    return found;
}

// One step of a target's path: "Name" or "=text", with an optional "[index]".
std::vector<Ref<Object>> narrow(const std::vector<Ref<Object>>& scopes, std::string_view step) {
    std::optional<std::size_t> index;
    // "Row[2]" becomes the name "Row" and index 2. When the brackets hold no number, as in
    // "Row[a]", they stay part of the name.
    if (const auto open = step.rfind('['); open != step.npos && step.ends_with(']'))
        if ((index = toNumber<std::size_t>(step.substr(open + 1, step.size() - open - 2))))
            step = step.substr(0, open);

    // One scope may lie inside another, so the same object can turn up twice; the set keeps it
    // once, at its first place, or the index would count it double.
    OrderedSet<Ref<Object>> matches;
    for (const Ref<Object>& scope : scopes)
        for (const Ref<Object>& object : activeBelow(*scope))
            if (step.starts_with('=') ? textOf(*object) == step.substr(1) : object->name() == step)
                matches.insert(object);
    if (!index)
        return {matches.begin(), matches.end()};
    // The index starts at zero and runs over the matches of all scopes together. One past the end
    // gives no match, not an error here.
    return *index < matches.size() ? std::vector{*(matches.begin() + static_cast<std::ptrdiff_t>(*index))}
                                   : std::vector<Ref<Object>>();
}

// "640,400", in pixels from the top left.
std::optional<Vec2> parsePoint(std::string_view target) {
    const auto parts = split(target, ',');
    const auto x = toNumber<float>(parts.front());
    const auto y = toNumber<float>(parts.back());
    // The count has to be checked as well: a lone "640" is both front and back, and "1,2,3" has
    // valid numbers at both ends.
    if (parts.size() != 2 || !x || !y)
        return std::nullopt;
    // On a screen 720 pixels high, "640,400" becomes (640, 320).
    return Vec2(*x, static_cast<float>(service<Screen>().size.y) - *y);
}

// The look that the game gives a control which a tap leaves alone for now, though it still takes the tap: its plate
// or a picture on it wholly grey. A control inside it has a look of its own.
bool isGreyedOut(const Control& control) {
    return std::ranges::any_of(control.object().getAllInChildren<Image>(), [&](const Ref<Image>& image) {
        return image->isLive() && image->grey >= 1 && isOnScreen(image->object()) &&
               image->object().getInParents<Control>().get() == &control;
    });
}

// A touch that lands on a control counts for all that is part of it, its label included.
TapFinding judgeTap(const Object& object, Vec2 point) {
    const Ref<Control> control = object.getInParents<Control>();
    const std::vector<UiHit> hits = uiHitsAt(point);
    const auto finding = [&](eTapOutcome outcome, std::string reason) { return TapFinding{outcome, reason, point}; };
    // Only the first hit matters. It may be anywhere within the control that holds the object, so
    // a button's label is fine when the button's picture takes the touch. Without a control the
    // hit must be within the object itself.
    if (!hits.empty() && !hits[0].object->isWithin(control ? control->object() : object))
        return finding(eTapOutcome::OutOfReach,
                       fmt::format("{} is covered by {}", object.path(), hits[0].object->path()));
    // Inside a canvas, no hit means that nothing there takes the touch. An object outside any
    // canvas needs no UI hit and passes.
    if (hits.empty() && object.getInParents<Canvas>())
        return finding(eTapOutcome::OutOfReach, fmt::format("{} takes no touches", object.path()));
    // Comes before the grey check, so a control that is both is reported as switched off, which
    // isTouchable() refuses, while it lets a grey one through.
    if (control && !control->acceptsInput())
        return finding(eTapOutcome::SwitchedOff, fmt::format("{} is switched off", control->object().path()));
    if (control && isGreyedOut(*control))
        return finding(eTapOutcome::Greyed, fmt::format("{} is greyed out", control->object().path()));
    return finding(eTapOutcome::Acts, "");
}

std::optional<std::string> whyNotOne(std::string_view target, const std::vector<Ref<Object>>& found) {
    if (found.empty())
        return fmt::format("{} is not on screen", target);
    if (found.size() > 1)
        return fmt::format("{} could be {} or {}", target, found[0]->path(), found[1]->path());
    return std::nullopt;
}

// Without a rect, an object counts as one pixel.
Rect areaOf(const Object& object) {
    const Ref<Camera> camera = cameraOf(object);
    if (!camera)
        return {};
    if (!object.hasRect())
        return Rect::around(camera->worldToScreen(object.position()), Vec2(1));
    const Rect pixels = screenArea(object, object.rect().bounds());
    return Rect::around(pixels.centre(), glm::max(pixels.size(), Vec2(1)));
}

} // namespace

Rect visibleArea(const Object& object) {
    // Starts at the object itself and goes up to the root, so one live group with no alpha hides
    // everything below it.
    for (Ref<const Object> above = object; above; above = above->parent())
        if (const auto group = above->get<UiGroup>(); group && group->isLive() && group->alpha <= 0)
            return {};
    return unmaskedPart(object, areaOf(object));
}

Rect unmaskedPart(const Object& object, Rect area) {
    area = area.intersection({{0, 0}, service<Screen>().size});
    // Every live mask on the way up cuts the area, the object's own included, so nested masks
    // leave only what they share.
    for (Ref<const Object> above = object; above; above = above->parent())
        if (const auto mask = above->get<UiMask>(); mask && mask->isLive())
            area = area.intersection(areaOf(*above));
    return area;
}

Rect screenArea(const Object& object, const Rect& local) {
    const Ref<Camera> camera = cameraOf(object);
    if (!camera)
        return {};
    // Starts inside out, so that the first corner replaces both ends.
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // All four corners are needed because a turned rect can have its extremes at any of them: a
    // square 100 pixels wide turned by 45 degrees covers about 141 by 141.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 point = camera->worldToScreen(object.toWorld({local.at(corner), 0}));
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

std::vector<Ref<Object>> findTargets(std::string_view target) {
    std::vector<Ref<Object>> found{service<World>().root()};
    while (!target.empty()) {
        // A text runs to the end, slashes and all.
        const auto end = target.starts_with('=') ? target.npos : target.find('/');
        // Each step searches at any depth below all matches of the step before, so "Shop/=Buy"
        // finds the text however deep it lies in Shop.
        found = narrow(found, target.substr(0, end));
        target = end == target.npos ? "" : target.substr(end + 1);
    }
    // Only the final matches must be on screen, not the objects that the path went through. An
    // index was applied before this, so it also counts active matches that are off screen.
    std::erase_if(found, [](const Ref<Object>& object) { return !isOnScreen(*object); });
    return found;
}

Object& findTarget(std::string_view target) {
    const auto found = findTargets(target);
    if (const auto reason = whyNotOne(target, found))
        fail("{}", *reason);
    return *found[0];
}

TapFinding findTap(std::string_view target) {
    // A bare point is taken as it is, without asking what lies there, so it always counts as
    // acting.
    if (const auto point = parsePoint(target))
        return {eTapOutcome::Acts, "", *point};
    const auto found = findTargets(target);
    if (auto reason = whyNotOne(target, found))
        return {eTapOutcome::OutOfReach, std::move(*reason), {}};
    // Tests the centre of the visible part alone: a row half cut off by a mask is touched in the
    // half that shows, but one whose centre is covered is out of reach even if its edges are free.
    return judgeTap(*found[0], visibleArea(*found[0]).centre());
}

bool isTouchable(const TapFinding& finding) {
    return finding.outcome == eTapOutcome::Acts || finding.outcome == eTapOutcome::Greyed;
}

Vec2 pointToTouch(std::string_view target) {
    const TapFinding finding = findTap(target);
    if (!isTouchable(finding))
        fail("{}", finding.reason);
    return finding.point;
}

bool canReach(std::string_view target) {
    return isTouchable(findTap(target));
}

std::vector<Touchable> findTouchables() {
    std::vector<Touchable> found;
    for (const Ref<Object>& object : activeBelow(service<World>().root())) {
        if (!listensToTouches(*object) && !object->get<Collider>())
            continue;
        // The area is checked first, since the centre of an empty one means nothing.
        if (const Rect area = visibleArea(*object); !area.isEmpty() && isTouchable(judgeTap(*object, area.centre())))
            found.push_back({object, area.centre()});
    }
    return found;
}

std::vector<std::string> textsOf(Object& object) {
    std::vector<std::string> texts;
    // Unlike textOf(), this keeps the empty text of a live label.
    for (const Ref<Label>& label : object.getAllInChildren<Label>())
        if (label->isLive() && isOnScreen(label->object()))
            texts.push_back(label->text);
    return texts;
}

std::vector<std::string> findOverflows() {
    std::vector<std::string> found;
    for (const Ref<Label>& label : service<World>().root().getAllInChildren<Label>())
        if (textOf(label->object()) && overflows(*label) && isOnScreen(label->object()))
            found.push_back(fmt::format("{} \"{}\"", label->object().path(), label->text));
    return found;
}

std::string describeScreen() {
    std::string lines;
    for (const Ref<Object>& object : activeBelow(service<World>().root())) {
        const auto text = textOf(*object);
        if ((!text && !listensToTouches(*object)) || !isOnScreen(*object))
            continue;
        const Vec2 centre = visibleArea(*object).centre();
        // Having a text proves that the object has a Label, so the dereference must stay behind
        // that check.
        const bool isTooLong = text && overflows(*object->get<Label>());
        // The height is turned back to count from the top, so the printed point, rounded to whole
        // pixels, can serve as a target in a script.
        lines +=
            fmt::format("{:4.0f},{:<4.0f} {}{}{}\n", centre.x, static_cast<float>(service<Screen>().size.y) - centre.y,
                        object->path(), text ? fmt::format(" \"{}\"", *text) : "", isTooLong ? " (overflows)" : "");
    }
    return lines;
}

} // namespace Playtest
