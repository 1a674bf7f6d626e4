/*
 * Runs layout rules over rects in one shared pass: the rules prepare, then for x and after that
 * for y they resize from the inside out and arrange from the outside in. layOutAll takes the
 * enabled rules, which enter and leave a shared list by themselves, and sorts them by depth;
 * layOutNow gathers those of one object's subtree. Both hand applyRules outer rules ahead of inner
 * ones, since the direction of its sweeps rests on that order.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <functional>

namespace Engine {
namespace {

constexpr Vec2 topLeft{0, 1};

struct LiveRules {
    struct Entry {
        Ref<LayoutRule> rule;
        int depth = 0;
    };
    std::vector<Entry> list;
};

int depthOf(const Object& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

// Outer rules come before inner ones. `rule` projects an element of `list` to its rule.
void applyRules(std::ranges::bidirectional_range auto&& list, auto rule) {
    for (const auto& element : list) {
        std::invoke(rule, element)->object().addRect();
        std::invoke(rule, element)->prepare();
    }
    for (const int axis : {0, 1}) {
        for (auto element = list.end(); element != list.begin();)
            std::invoke(rule, *--element)->resize(axis);
        for (const auto& element : list)
            std::invoke(rule, element)->arrange(axis);
    }
}

void setLength(UiRect& rect, int axis, float length) {
    Vec2 delta = rect.sizeDelta();
    // The size is the span of the anchors plus the delta, so the new delta is the wanted length
    // less that span: a size of 100 with a delta of 20 has a span of 80, and a length of 150 gives
    // a delta of 70.
    delta[axis] = length - (rect.size()[axis] - delta[axis]);
    if (std::abs(length - rect.size()[axis]) > 1e-3f)
        rect.setSizeDelta(delta);
}

} // namespace

REGISTER_COMPONENT(OutsideLayout);
REGISTER_COMPONENT(SizeToContent);

void layOutAll() {
    Canvas::fitAll();
    auto& entries = service<LiveRules>().list;
    // Depths are taken anew in each pass, since an object may have moved to another parent since
    // the last one.
    for (LiveRules::Entry& entry : entries)
        entry.depth = depthOf(entry.rule->object());
    if (!std::ranges::is_sorted(entries, {}, &LiveRules::Entry::depth))
        std::ranges::stable_sort(entries, {}, &LiveRules::Entry::depth);
    applyRules(entries, &LiveRules::Entry::rule);
}

void layOutNow(Object& top) {
    auto rules = top.getAllInChildren<LayoutRule>();
    std::erase_if(rules, [](const Ref<LayoutRule>& rule) { return !rule->isEnabled(); });
    applyRules(rules, std::identity{});
}

void LayoutRule::onEnabled() {
    service<LiveRules>().list.push_back({this});
}

void LayoutRule::onDisabled() {
    std::erase_if(service<LiveRules>().list, [this](const auto& entry) { return entry.rule.get() == this; });
}

void Layout::prepare() {
    m_items.clear();
    for (int i = 0; i < object().childCount(); ++i) {
        const Object& child = object().child(i);
        if (!child.isActiveSelf() || !child.hasRect() || child.get<OutsideLayout>())
            continue;
        UiRect& item = *m_items.emplace_back(&child.rect());
        if (item.anchorMin() != topLeft || item.anchorMax() != topLeft) {
            // Read before the anchors meet in one point, because from then on the delta alone
            // makes up the size.
            const Vec2 size = item.size();
            item.setAnchors(topLeft, topLeft);
            item.setSizeDelta(size);
        }
    }
}

float Layout::innerSize(int axis) const {
    return object().rect().size()[axis] - padding[axis] - padding[axis + 2];
}

float Layout::alignedStart(int axis, float size) const {
    // With a padding of 10, an inner size of 100, an item of 40 and a share of 0.5 this is 10 + 30
    // = 40.
    return padding[axis] + (innerSize(axis) - size) * shareBefore(align)[axis];
}

void Layout::place(UiRect& item, int axis, float start, float size) {
    setLength(item, axis, size);
    Vec2 position = item.anchoredPosition();
    // y grows upwards from the top left anchor, so a start of 10, a size of 40 and a pivot of 0.5
    // give 30 in x but -30 in y.
    position[axis] = (axis == 0 ? start : -start - size) + size * item.pivot()[axis];
    if (position != item.anchoredPosition())
        item.setAnchoredPosition(position);
}

void SizeToContent::describe(Fields<SizeToContent>& f) {
    f("fitsWidth", &SizeToContent::fitsWidth)("fitsHeight", &SizeToContent::fitsHeight);
}

void SizeToContent::resize(int axis) {
    if (!fits(axis))
        return;
    UiRect& rect = object().rect();
    if (const auto layout = object().get<Layout>(); layout && layout->isEnabled())
        setLength(rect, axis, layout->contentSize(axis));
    else if (const auto label = object().get<Label>())
        setLength(rect, axis, label->preferredSize(fitsWidth ? Typesetter::unbounded : rect.size().x)[axis]);
}

} // namespace Engine
