/*
 * Turns the placing attributes of an XML node into calls on an object. Position, rotation and
 * scale go to the object itself; if it has a rect, the anchors, pivot, size, position and margin
 * follow in that order, since later ones build on earlier ones.
 */
#include "engine/assets/Placement.h"

#include "engine/scene/UiRect.h"

#include <algorithm>
#include <array>
#include <span>

namespace Engine {
namespace {

constexpr std::array rectAttributes{"anchor", "pivot", "size", "margin"};

// Words such as "top-left" or "bottom-stretch", or "x y", or "minX minY maxX maxY".
Rect parseAnchors(std::string_view text) {
    // Four numbers give the two corners apart, so either axis may stretch; two numbers put both
    // corners on one point.
    if (words(text).size() == 4) {
        const auto v = parseValue<Vec4>(text);
        return {{v.x, v.y}, {v.z, v.w}};
    }
    if (words(text).size() == 2)
        return {parseValue<Vec2>(text), parseValue<Vec2>(text)};

    const auto parts = split(text, '-');
    const bool isStretched = parts.back() == "stretch";
    // Words narrow this starting rect one axis at a time. "top-left" starts at the centre and ends
    // with both corners at 0, 1; "bottom-stretch" starts with the full area and flattens y to 0,
    // so only x stays stretched.
    Rect anchors = isStretched ? Rect{{0, 0}, {1, 1}} : Rect{{0.5f, 0.5f}, {0.5f, 0.5f}};
    // The flag counts as one, which leaves out a final "stretch"; in any other place that word is
    // an error.
    for (const std::string_view part : std::span(parts).first(parts.size() - isStretched)) {
        if (part == "left" || part == "right")
            anchors.min.x = anchors.max.x = part == "right";
        else if (part == "center")
            anchors.min.x = anchors.max.x = 0.5f;
        else if (part == "bottom" || part == "top")
            anchors.min.y = anchors.max.y = part == "top";
        else if (part == "middle")
            anchors.min.y = anchors.max.y = 0.5f;
        else
            fail("\"{}\" is not an anchor (left, center, right, top, middle, bottom, stretch)", part);
    }
    return anchors;
}

// "left top right bottom", or one number for all four. It holds along the stretched axes only.
void applyMargin(UiRect& rect, std::string_view text) {
    const Vec4 m = words(text).size() == 1 ? Vec4(parseValue<float>(text)) : parseValue<Vec4>(text);
    const glm::bvec2 isStretched = glm::notEqual(rect.anchorMin(), rect.anchorMax());
    if (!glm::any(isStretched))
        fail("a margin needs a stretched anchor");
    // Offsets point right and up from the anchors, so the right and top margins are negated. Fully
    // stretched, "10 20 30 40" gives a minimum of 10, 40 and a maximum of -30, -20. An axis that
    // is not stretched keeps its offsets.
    rect.setOffsets(glm::mix(rect.offsetMin(), Vec2(m.x, m.w), isStretched),
                    glm::mix(rect.offsetMax(), -Vec2(m.z, m.y), isStretched));
}

void applyRect(UiRect& rect, const XmlNode& node) {
    if (const auto text = node.find("anchor")) {
        const Rect anchors = parseAnchors(*text);
        rect.setAnchors(anchors.min, anchors.max);
        // Along a stretched axis the size is a difference from the anchors' span, so zero makes
        // the rect fill it. The other axes keep their size.
        rect.setSizeDelta(glm::mix(rect.sizeDelta(), Vec2(0), glm::notEqual(anchors.min, anchors.max)));
    }
    // The pivot takes the same words as an anchor, reduced to a point: "top-left" gives 0, 1 and
    // "stretch" gives the middle.
    if (const auto text = node.find("pivot"))
        rect.setPivot(parseAnchors(*text).centre());
    if (const auto text = node.find("size"))
        rect.setSizeDelta(parseValue<Vec2>(*text));
    if (const auto text = node.find("pos"))
        rect.setAnchoredPosition(parseValue<Vec3>(*text));
    // Comes last because it needs the final anchors, and replaces what size and position set along
    // the stretched axes.
    if (const auto text = node.find("margin"))
        applyMargin(rect, *text);
}

} // namespace

Vec3 parseScale(std::string_view text) {
    switch (words(text).size()) {
    case 1: return Vec3(parseValue<float>(text));
    // Two numbers leave z at its natural scale instead of flattening it to zero.
    case 2: return {parseValue<Vec2>(text), 1};
    default: return parseValue<Vec3>(text);
    }
}

Vec3 parseAngles(std::string_view text) {
    return words(text).size() == 1 ? Vec3(0, 0, parseValue<float>(text)) : parseValue<Vec3>(text);
}

bool isPlacementAttribute(std::string_view name) {
    return name == "pos" || name == "rot" || name == "scale" ||
           std::ranges::find(rectAttributes, name) != rectAttributes.end();
}

void applyPlacement(Object& object, const XmlNode& node) {
    // One rect attribute is enough to give the object a rect, which must exist before the values
    // are applied.
    if (std::ranges::any_of(rectAttributes, [&](const char* name) { return node.find(name).has_value(); }))
        object.addRect();
    if (const auto text = node.find("pos"))
        object.setLocalPosition(parseValue<Vec3>(*text));
    if (const auto text = node.find("rot"))
        object.setLocalEulerAngles(parseAngles(*text));
    if (const auto text = node.find("scale"))
        object.setLocalScale(parseScale(*text));
    // Also reached by an object that had a rect before; its position is then set again, this time
    // relative to the anchors.
    if (object.hasRect())
        applyRect(object.rect(), node);
}

} // namespace Engine
