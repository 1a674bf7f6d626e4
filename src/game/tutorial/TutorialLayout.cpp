#include "game/tutorial/TutorialLayout.h"

#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game::TutorialLayout {
namespace {

// Of its rect, the part that its lines fill.
Rect textBlockOf(const Label& label) {
    const Rect box = label.object().rect().bounds();
    const Vec2 size = glm::min(label.metrics().size, box.size());
    const Vec2 share = shareBefore(label.align);
    const Vec2 topLeft(box.min.x + (box.size().x - size.x) * share.x, box.max.y - (box.size().y - size.y) * share.y);
    const Rect block{{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
    return {(block.min - box.min) / box.size(), (block.max - box.min) / box.size()};
}

// What of it is seen: nothing when it is faded out or goes at the end of the frame (as the bubble of the step before
// does when the next one shows), and only the part inside the masks that clip it.
Rect seenPartOf(const Component& shown) {
    if (!shown.isLive() || shown.object().isDoomed())
        return {};
    if (const auto label = shown.object().get<Label>(); label && (label->text.empty() || label->color.a <= 0))
        return {};
    Rect seen = areaOf(shown.object());
    for (Ref<const Object> above = shown.object(); above; above = above->parent()) {
        if (const auto group = above->get<UiGroup>(); group && group->isLive() && group->alpha <= 0)
            return {};
        if (const auto mask = above->get<UiMask>(); mask && mask->isLive())
            seen = seen.intersection(areaOf(*above));
    }
    return seen;
}

// Of a screen's canvas, and not hidden by the window on top.
bool isBeneath(const Object& object, const Object& ours) {
    const auto window = Zelnor::UIHelper::instance()->getCurrentWindow();
    return object.getInParents<Canvas>() && !object.isWithin(ours) && (!window || object.isWithin(window->object()));
}

} // namespace

Vec2 onOurCanvas(const Object& object, Vec3 position) {
    const Camera& theirs = *object.getInParents<Canvas>()->viewer();
    const Camera& ours = *Zelnor::UIHelper::instance()->uiCamera();
    return ours.screenToWorld(theirs.worldToScreen(position));
}

Rect areaOf(const Object& object) {
    const Rect world = object.rect().worldBounds();
    Rect part{Vec2(0), Vec2(1)};
    if (const auto label = object.get<Label>(); label && label->isLive() && world.size().x > 0 && world.size().y > 0)
        part = textBlockOf(*label);
    const float z = object.position().z;
    const Vec2 from = onOurCanvas(object, Vec3(world.at(part.min), z));
    const Vec2 to = onOurCanvas(object, Vec3(world.at(part.max), z));
    return {glm::min(from, to), glm::max(from, to)};
}

bool isClear(const Rect& area, const Rect& screen, std::span<const Rect> keepClear) {
    // A little room, that an edge may not look as if it touched.
    constexpr float gap = 0.05f;
    const Rect around{area.min - gap, area.max + gap};
    return area.intersection(screen) == area &&
           std::ranges::none_of(keepClear, [&](const Rect& kept) { return kept.overlaps(around); });
}

bool coversText(const Rect& area, const Object& ours) {
    for (const Ref<Label>& label : service<World>().root().getAllInChildren<Label>())
        if (isBeneath(label->object(), ours) && seenPartOf(*label).overlaps(area))
            return true;
    return false;
}

std::vector<Rect> textsAndControls(const Object& ours, const Object& alsoOurs) {
    std::vector<Rect> found;
    const auto isTheirs = [&](const Object& object) { return isBeneath(object, ours) && !object.isWithin(alsoOurs); };
    for (const Ref<Label>& label : service<World>().root().getAllInChildren<Label>())
        if (const Rect seen = seenPartOf(*label); !seen.isEmpty() && isTheirs(label->object()))
            found.push_back(seen);
    for (const Ref<Button>& button : service<World>().root().getAllInChildren<Button>())
        if (const Rect seen = seenPartOf(*button); !seen.isEmpty() && isTheirs(button->object()))
            found.push_back({seen.at(Vec2(1.f / 3)), seen.at(Vec2(2.f / 3))});
    // A window's title plate says what it is, beyond the letters of its title.
    if (const auto window = Zelnor::UIHelper::instance()->getCurrentWindow())
        if (const Ref<Object> plate = window->object().find("Box/Dialog/TitlePlate"); plate && plate->isActive())
            found.push_back(areaOf(*plate));
    return found;
}

Vec2 awayFromTip(UIToolTip::eArrowAnchor tip) {
    using enum UIToolTip::eArrowAnchor;
    switch (tip) {
    case U: return {0, -1};
    case R: return {-1, 0};
    case LC: return {1, 0};
    default: return {0, 1};
    }
}

Rect roomAt(const Object& place, const Rect& screen) {
    const auto window = Zelnor::UIHelper::instance()->getCurrentWindow();
    const Ref<Object> box = window && place.isWithin(window->object()) ? window->object().find("Box") : nullptr;
    return box ? screen.intersection(areaOf(*box)) : screen;
}

} // namespace Game::TutorialLayout
