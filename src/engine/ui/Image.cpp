/*
 * Builds a mesh of the part of the image that is shown and paints it in one or two passes. A draw
 * finds the bounds, fills m_mesh with either a bar, sliced if the sprite has borders, or a sweep,
 * and then paints the coloured share and the grey share with those same corners.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Engine {
namespace {

Rect filledPart(const Rect& bounds, eSide from, float fill) {
    switch (from) {
    case eSide::Left: return {bounds.min, bounds.at({fill, 1})};
    case eSide::Bottom: return {bounds.min, bounds.at({1, fill})};
    case eSide::Right: return {bounds.at({1 - fill, 0}), bounds.max};
    default: return {bounds.at({0, 1 - fill}), bounds.max};
    }
}

// Where a ray from the centre leaves the unit square, `turns` clockwise from the top.
Vec2 edgePoint(float turns) {
    // Dividing by the larger component pushes the ray out to the edge: an eighth of a turn, about
    // (0.71, 0.71), ends at the corner (1, 1), and a quarter turn at (1, 0.5).
    const Vec2 ray(std::sin(glm::radians(360 * turns)), std::cos(glm::radians(360 * turns)));
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

} // namespace

REGISTER_COMPONENT(Image);

void Image::describe(Fields<Image>& f) {
    f("sprite", &Image::sprite)("isSliced", &Image::isSliced)("keepsAspect", &Image::keepsAspect)("grey", &Image::grey);
    f("fill", &Image::fill)("fillFrom", &Image::fillFrom);
    f("isRadial", &Image::isRadial)("isClockwise", &Image::isClockwise);
}

Vec2 Image::nativeSize() const {
    if (texture)
        return texture->size();
    if (!sprite)
        return {};
    // The UI's atlases are baked in UI units, all others in world units.
    return sprite->size() * (sprite->name.starts_with("Art/UI") ? 1 : Canvas::unitsPerWorldUnit);
}

void Image::setNativeSize() {
    if (texture || sprite)
        object().addRect().setSize(nativeSize());
}

void Image::draw(DrawList& list) {
    const Rect bounds = shownBounds();
    // The negated test also stops a fill that is NaN.
    if (color.a <= 0 || !(fill > 0) || bounds.isEmpty())
        return;
    m_mesh.corners.clear();
    m_mesh.indices.clear();
    if (isRadial)
        buildSweep(bounds);
    else
        buildBar(bounds);

    const auto picture = texture || !sprite ? texture : sprite->texture;
    // With a grey of 0.25 the first pass paints the colours at 0.75 and the second adds the grey
    // at 0.25. At 0 or 1 a single pass is enough.
    const float amount = std::clamp(grey, 0.f, 1.f);
    if (amount < 1)
        paint(list, picture, color * Color{1 - amount, 1 - amount, 1 - amount}, eBlend::Normal);
    // Adding the grey to the dimmed colours mixes the two exactly, soft edges included.
    if (amount > 0) {
        const float level = brightness(color.r, color.g, color.b) * amount;
        const auto twin = picture ? picture->greyTwin() : nullptr;
        paint(list, twin ? twin : picture, {level, level, level, color.a},
              amount < 1 ? eBlend::Additive : eBlend::Normal);
    }
}

void Image::paint(DrawList& list, const std::shared_ptr<const Texture>& picture, Color tint, eBlend blend) {
    // Both passes share the corners, so each sets their colours anew.
    for (DrawList::Corner& corner : m_mesh.corners)
        corner.color = tint;
    list.addMesh(picture, object().localToWorld(), m_mesh.corners, m_mesh.indices, blend);
}

Rect Image::shownBounds() const {
    const UiRect& rect = object().rect();
    const Vec2 native = nativeSize();
    if (!keepsAspect || native.x <= 0 || native.y <= 0)
        return rect.bounds();
    const Vec2 size = native * std::min(rect.size().x / native.x, rect.size().y / native.y);
    // The origin is the pivot, so the picture shrinks towards it. A native 100 by 50 in a rect of
    // 300 by 100 becomes 200 by 100, from (-100, -50) to (100, 50) with the pivot in the middle.
    return {-size * rect.pivot(), size * (1.f - rect.pivot())};
}

Vec2 Image::uvAt(Vec2 fraction) const {
    // Fractions count up from the bottom, while a plain texture's v counts down from the top.
    return sprite && !texture ? sprite->uvAt(fraction) : Vec2(fraction.x, 1 - fraction.y);
}

void Image::buildBar(const Rect& bounds) {
    const Rect visible = filledPart(bounds, fillFrom, std::min(fill, 1.f));
    if (!sprite || texture || !isSliced || keepsAspect || sprite->border == Vec4(0))
        return addQuad(bounds, {{0, 0}, {1, 1}}, visible);

    // The border is used as left, top, right and bottom in x, y, z and w. Both corners become
    // fractions of the sprite.
    const Vec2 low = Vec2(sprite->border.x, sprite->border.w) / sprite->area.size();
    const Vec2 high = Vec2(sprite->border.z, sprite->border.y) / sprite->area.size();
    // Borders that do not fit all shrink alike, so that corners keep their shape.
    const Vec2 room = bounds.size() / ((low + high) * nativeSize());
    // Borders of a quarter each on a sprite 80 wide need 40; a rect 20 wide halves them, to 10
    // each. An axis without borders divides by zero and yields infinity, which the minimum passes
    // over.
    const Vec2 size = nativeSize() * std::min({1.f, room.x, room.y});
    const std::array cuts{bounds.min, bounds.min + low * size, bounds.max - high * size, bounds.max};
    const std::array spriteCuts{Vec2(0), low, 1.f - high, Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& at, int x, int y) {
        return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            addQuad(cell(cuts, x, y), cell(spriteCuts, x, y), visible);
}

void Image::addQuad(const Rect& place, const Rect& ofSprite, const Rect& visible) {
    // Clips instead of squeezing: a quad from 0 to 100 that is visible up to 25 shows the first
    // quarter of its picture. Cells of no width or height end here too, before the division by
    // their size below.
    const Rect shown = place.intersection(visible);
    if (shown.isEmpty())
        return;
    // The indices count from the corners present so far, so they must be added before the new
    // corners.
    for (const int index : {0, 1, 2, 0, 2, 3})
        m_mesh.indices.push_back(static_cast<int>(m_mesh.corners.size()) + index);
    for (const Vec2& point : {shown.min, Vec2(shown.max.x, shown.min.y), shown.max, Vec2(shown.min.x, shown.max.y)})
        m_mesh.corners.push_back({point, uvAt(ofSprite.at((point - place.min) / place.size()))});
}

void Image::buildSweep(const Rect& bounds) {
    const auto addCorner = [&](Vec2 fraction) { m_mesh.corners.push_back({bounds.at(fraction), uvAt(fraction)}); };
    // The sides are numbered clockwise from the top, so Right, 1, starts at a quarter turn.
    const float start = static_cast<float>(toInt(fillFrom)) / 4;
    addCorner(Vec2(0.5f));
    addCorner(edgePoint(start));
    // In eighths of a turn, so that every corner of the rect is met.
    const float whole = std::min(fill, 1.f);
    // A fill of 0.3 is swept to 0.125, 0.25 and 0.3, as three triangles. Corner 0 is the centre
    // and corner 1 the start, so step i adds corner i + 1.
    for (int i = 1; static_cast<float>(i - 1) / 8 < whole; ++i) {
        const float swept = std::min(static_cast<float>(i) / 8, whole);
        addCorner(edgePoint(isClockwise ? start + swept : start - swept));
        m_mesh.indices.insert(m_mesh.indices.end(), {0, i, i + 1});
    }
}

} // namespace Engine
