#include "playtest/HintCover.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/widget/UIToolTip.h"
#include "playtest/Legibility.h"
#include "playtest/Targets.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Playtest {
namespace {

// Boxes that only touch, or meet by less than this many pixels either way, do not count as covering.
constexpr float leastOverlap = 2;

enum class Kind { Bubble, Guide, Hand, Toast };

struct Hint {
    Ref<Object> object;
    Kind kind;
    // In pixels from the bottom left, as drawn, the screen's edge not cutting it.
    Rect area;
};

struct Kept {
    Ref<Object> object;
    std::string what;
    Rect area;
};

bool covers(const Rect& a, const Rect& b) {
    const Vec2 both = a.intersection(b).size();
    return both.x >= leastOverlap && both.y >= leastOverlap;
}

// A control counts as covered where a tap on it would miss: in the middle of its box, where a tap lands.
Rect middleThirdOf(const Rect& area) {
    return {area.at(Vec2(1.f / 3)), area.at(Vec2(2.f / 3))};
}

std::vector<Hint> shownHints() {
    std::vector<Hint> hints;
    const auto add = [&](std::string_view target, Kind kind) {
        for (const Ref<Object>& object : findTargets(target))
            hints.push_back({object, kind, screenArea(*object, object->rect().bounds())});
    };
    // The guide perches on the bubble of the step's text.
    for (const Ref<Object>& guide : findTargets("Guide"))
        hints.push_back(
            {guide->parent(), Kind::Bubble, screenArea(*guide->parent(), guide->parent()->rect().bounds())});
    add("Guide", Kind::Guide);
    add("UITutorialHand/Glove", Kind::Hand);
    add("UIGameToastMsg/Toast", Kind::Toast);
    return hints;
}

std::string_view nameOf(Kind kind) {
    static constexpr std::string_view names[] = {"the bubble", "the guide", "the pointing hand", "the toast"};
    return names[static_cast<int>(kind)];
}

bool isWithinAny(const Object& object, const std::vector<Ref<Object>>& ancestors) {
    return std::ranges::any_of(ancestors, [&](const Ref<Object>& above) { return object.isWithin(*above); });
}

// What the step is about: what is lifted above the dimmed screen, or the hole in the mask over the battlefield.
std::vector<Ref<Object>> pointedAt() {
    std::vector<Ref<Object>> found = findTargets("UITutorialStepWindow/Hole");
    for (const Ref<Object>& steps : findTargets("Tutorial/Steps"))
        for (const Ref<Object>& lifted : steps->children())
            if (lifted->isActive() && lifted->name() != "TutorialStandIn")
                found.push_back(lifted);
    return found;
}

// The texts and controls of the screen below the tutorial, or of the window on top when one is open.
std::vector<Kept> textsAndControls(const std::vector<Ref<Object>>& ours) {
    const auto window = Zelnor::UIHelper::instance()->getCurrentWindow();
    const auto isBelow = [&](const Object& object) {
        return object.getInParents<Canvas>() && !isWithinAny(object, ours) &&
               (!window || object.isWithin(window->object()));
    };
    std::vector<Kept> kept;
    for (const Ref<Label>& label : service<World>().root().getAllInChildren<Label>()) {
        Object& object = label->object();
        if (!label->isLive() || label->text.empty() || label->color.a <= 0 || !isBelow(object))
            continue;
        if (const Rect seen = visibleArea(object).intersection(linesOf(*label)); !seen.isEmpty())
            kept.push_back({object, fmt::format("the text \"{}\"", label->text), seen});
    }
    for (const Ref<Button>& button : service<World>().root().getAllInChildren<Button>())
        if (button->isLive() && isBelow(button->object()))
            if (const Rect seen = visibleArea(button->object()); !seen.isEmpty())
                kept.push_back({button->object(), "the control", middleThirdOf(seen)});
    return kept;
}

std::vector<Kept> banners() {
    std::vector<Kept> found;
    for (const char* target :
         {"WaveBanner/Drop/Ribbon", "WaveBanner/Drop/Reward", "UIBossAlarm/Band", "UIGameToastMsg/Toast"})
        for (const Ref<Object>& object : findTargets(target))
            found.push_back({object, "the banner", visibleArea(*object)});
    return found;
}

class Finder {
public:
    Finder() : m_hints(shownHints()) {
        for (const Hint& hint : m_hints)
            m_ours.push_back(hint.object);
        if (!Game::UITutorialHelper::isNullInstance())
            m_ours.push_back(Game::UITutorialHelper::instance()->object());
        for (const Ref<Game::UIToolTip>& toolTip : service<World>().root().getAllInChildren<Game::UIToolTip>())
            m_ours.push_back(toolTip->object());
    }

    std::vector<std::string> find() {
        const std::vector<Ref<Object>> steps = pointedAt();
        const std::vector<Kept> below = textsAndControls(m_ours);
        const std::vector<Kept> shownBanners = banners();
        for (const Hint& hint : m_hints) {
            checkEdges(hint);
            for (const Kept& kept : shownBanners)
                if (!kept.object->isWithin(*hint.object) && !hint.object->isWithin(*kept.object))
                    report(hint, kept);
            if (hint.kind == Kind::Toast)
                continue;
            for (const Kept& kept : below)
                if (hint.kind != Kind::Hand || (!isWithinAny(*kept.object, steps) && kept.what != "the control"))
                    report(hint, kept);
            if (hint.kind != Kind::Hand)
                for (const Ref<Object>& step : steps)
                    report(hint, {step, "what the step is about", visibleArea(*step)});
            if (const auto window = Zelnor::UIHelper::instance()->getCurrentWindow())
                if (const Ref<Object> title = window->object().find("Box/Dialog/TitlePlate"))
                    report(hint, {title, "the window's title", visibleArea(*title)});
        }
        return std::move(m_found);
    }

private:
    void report(const Hint& hint, const Kept& kept) {
        if (covers(hint.area, kept.area))
            m_found.push_back(fmt::format("{} {} covers {} {}", nameOf(hint.kind), hint.object->path(), kept.what,
                                          kept.object->path()));
    }

    // A step in a window, which keeps its place there while it is lifted, keeps its things inside the window's box. The
    // hand may point in from beyond either edge.
    void checkEdges(const Hint& hint) {
        const Rect screen{{0, 0}, Vec2(service<Screen>().size)};
        if (hint.kind == Kind::Hand)
            return;
        if (hint.area.intersection(screen) != hint.area)
            m_found.push_back(
                fmt::format("{} {} reaches past the screen's edge", nameOf(hint.kind), hint.object->path()));
        const auto window = Zelnor::UIHelper::instance()->getCurrentWindow();
        const Ref<Object> box = window ? window->object().find("Box") : nullptr;
        if (hint.kind == Kind::Toast || !box)
            return;
        const auto standsIn = [&](const Ref<Object>& standIn) { return standIn->isWithin(*box); };
        if (!hint.object->isWithin(*box) && std::ranges::none_of(findTargets("TutorialStandIn"), standsIn))
            return;
        if (const Rect inside = screenArea(*box, box->rect().bounds()); hint.area.intersection(inside) != hint.area)
            m_found.push_back(
                fmt::format("{} {} reaches past the edge of {}", nameOf(hint.kind), hint.object->path(), box->path()));
    }

    std::vector<Hint> m_hints;
    std::vector<Ref<Object>> m_ours;
    std::vector<std::string> m_found;
};

} // namespace

std::vector<std::string> findCoveringHints() {
    return Finder().find();
}

} // namespace Playtest
