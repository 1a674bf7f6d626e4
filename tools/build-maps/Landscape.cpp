/*
 * Fills a map with scenery and answers what may stand where. Props set by hand are drawn and
 * recorded without a check, while scattered ones are first tested against their zone, the roads,
 * the reserved boxes and what was placed before. Roads, reservations and blights therefore have to
 * be in place before the scattering that should respect them. One random generator serves both
 * ways of placing, so the order of calls decides the picture. At the end, decals and ribbons hand
 * out the result in drawing order.
 */
#include "build-maps/Landscape.h"

namespace BuildMaps {
namespace {

using Decal = DecalMap::Decal;

constexpr float halfRoad = RoadNetwork::width / 2;
// Seen from above, a circle on the ground is this much flatter than wide.
const Vec2 groundCircle{1, 0.75f};
// Used by the woods zone to measure from a tree's crown instead of its foot.
const Vec2 toCrown{0, 1.3f};

// Shadows and the corners of the picture do not count.
Rect bodyOf(const Decal& decal) {
    // The scale is negative in x for a mirrored picture. It stays signed for the centre, so that
    // an off-centre picture moves to the other side, but the size needs its absolute value.
    const Rect picture = decal.sprite->bounds();
    return Rect::around(decal.position + picture.centre() * decal.scale, picture.size() * glm::abs(decal.scale) * 0.8f);
}

// A smooth swell from -1 to 1 over the ground, so that all strokes and the roads that meet waver alike.
float swellAt(Vec2 p) {
    return 0.5f * std::sin(p.x * 1.1f + p.y * 0.7f) + 0.3f * std::sin(p.x * 2.9f - p.y * 2.3f + 1) +
           0.2f * std::sin(p.x * 5.3f + p.y * 6.1f);
}

// Returns the outline as pairs of a left and a right point, from the start of the curve to its
// end. A point inside the curve gives one pair, and each end gives seven, turning through a
// quarter circle. At the very tip the cosine is 0, so both sides meet in one point.
Line edgesOf(const Line& curve, const Stroke& stroke) {
    const float reach = halfRoad + stroke.margin;
    Line edges;
    const auto addPair = [&](Vec2 centre, Vec2 left, Vec2 ahead, float angle) {
        for (const float side : {1.f, -1.f}) {
            const Vec2 out = left * side * std::cos(angle) + ahead * std::sin(angle);
            // The swell is read at the road's own edge, not at the stroke's, so that strokes with
            // different margins bend at the same places.
            edges.push_back(centre + stroke.shift + out * (reach + stroke.wobble * swellAt(centre + out * halfRoad)));
        }
    };
    // Both ends are half circles.
    constexpr int capSteps = 6;
    constexpr float capStep = glm::half_pi<float>() / capSteps;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const Vec2 left = leftAt(curve, i);
        for (int step = i == 0 ? -capSteps : 0; step <= (i + 1 == curve.size() ? capSteps : 0); ++step)
            addPair(curve[i], left, {left.y, -left.x}, static_cast<float>(step) * capStep);
    }
    return edges;
}

} // namespace

bool Landscape::hasRoom(const Rect& body) const {
    // The body must stay 1.1 + 0.2 = 1.3 from the centre lines. Without roads the distance is the
    // largest float, so that test passes.
    return std::ranges::none_of(m_reserved, [&](const Rect& box) { return box.overlaps(body); }) &&
           m_roads.distanceTo(body) > halfRoad + 0.2f;
}

Rect Landscape::place(const Prop& prop, Vec2 position, float scale, bool isBlocking) {
    const Decal decal = pick(prop, position, scale);
    add(prop.kind, decal, isBlocking);
    // Scattered solids and tufts keep off these bodies, see fits(). Stains and tufts set by hand
    // are not recorded and so hold nothing back.
    if (prop.kind == PropKind::Solid || prop.kind == PropKind::Grit)
        m_handPlaced.push_back(bodyOf(decal));
    return bodyOf(decal);
}

void Landscape::scatter(const Prop& prop, const Scatter& scatter) {
    const auto randomIn = [&](const Rect& box) { return box.at({m_random.value(), m_random.value()}); };
    // Without a radius the area is the whole map plus a rim at the sides and below, from where a
    // tall picture can still reach into view.
    const Rect area = scatter.radius > 0 ? Rect::around(scatter.pos, groundCircle * scatter.radius * 2.f)
                                         : Rect{m_bounds.min - Vec2(1, 2), m_bounds.max + Vec2(1, 0)};
    // Density counts tries per 100 square units: an area of 10 by 5 with a density of 40 gets 20
    // tries. Each try may add up to `clump` props, or none.
    const int tries = static_cast<int>(area.size().x * area.size().y * scatter.density / 100);
    for (int i = 0; i < tries; ++i) {
        const Vec2 centre = randomIn(area);
        for (int j = 0; j < scatter.clump; ++j) {
            const Vec2 at = j == 0 ? centre : randomIn(Rect::around(centre, groundCircle * scatter.spread * 2.f));
            // Drawn before the tests, so that a refused prop uses up as many random numbers as an
            // accepted one. A moved road then does not reshuffle the props that come after.
            const Decal decal = pick(prop, at, 1);
            if (isIn(scatter.zone, at) && fits(prop.kind, decal, scatter.spacing))
                add(prop.kind, decal, true);
        }
    }
}

Decal Landscape::pick(const Prop& prop, Vec2 position, float scale) {
    // The list must not be empty, which Theme::load checks for the props of a theme.
    const auto oneOf = [&](const auto& list) { return list[m_random.range(0, static_cast<int>(list.size()))]; };
    Decal decal{oneOf(prop.sprites), oneOf(prop.colors), position};
    decal.scale = Vec2(scale * prop.scale.lerp(m_random.value()));
    // A solid's light comes from the left.
    if (prop.kind != PropKind::Solid && m_random.value() < 0.5f)
        decal.scale.x *= -1;
    return decal;
}

void Landscape::add(PropKind kind, const Decal& decal, bool isBlocking) {
    m_decals[kind].push_back(decal);
    // Solids outside the field are drawn but do not become blocks.
    if (kind == PropKind::Solid && isBlocking && bodyOf(decal).overlaps(m_field))
        m_blocks.push_back(bodyOf(decal));
}

bool Landscape::isIn(Zone zone, Vec2 point) const {
    const bool isBlighted = std::ranges::any_of(m_blights, [&](const auto& blight) {
        // Dividing by the ground circle turns the ellipse into a circle: a radius of 2 reaches 2
        // to the side but 1.5 up and down.
        return glm::length((point - blight.first) / groundCircle) < blight.second;
    });
    switch (zone) {
    case Zone::Anywhere: return true;
    case Zone::Healthy: return !isBlighted;
    case Zone::Field: return !isBlighted && m_field.contains(point);
    // The threshold swings between 0 and 1.2, which gives the woods a ragged edge. A foot just
    // above the field has its crown 1.3 away and passes, while one 1.3 below has its crown on the
    // edge and is refused.
    case Zone::Woods: return !isBlighted && distanceTo(m_field, point + toCrown) > 0.6f + 0.6f * swellAt(point * 0.4f);
    // With a half width of 1.1, this is the strip from 1.12 to 1.32 off the centre line.
    case Zone::Verge: return !isBlighted && std::abs(m_roads.distanceTo(point) - halfRoad - 0.12f) < 0.1f;
    case Zone::Road: return m_roads.distanceTo(point) < halfRoad - 0.3f;
    case Zone::Blight: return isBlighted;
    }
    return false;
}

bool Landscape::fits(PropKind kind, const Decal& decal, float spacing) const {
    if (kind == PropKind::Stain || kind == PropKind::Grit)
        return true;
    if (std::ranges::any_of(m_handPlaced, [&](const Rect& body) { return body.overlaps(bodyOf(decal)); }))
        return false;
    if (kind == PropKind::Tuft)
        return m_roads.distanceTo(decal.position) > halfRoad;
    // Spacing is kept from the feet of all decals of this kind, including other props and those
    // set by hand.
    const auto solids = m_decals.find(kind);
    const auto isCrowding = [&](const Decal& other) { return glm::distance(other.position, decal.position) < spacing; };
    return hasRoom(bodyOf(decal)) && (solids == m_decals.end() || std::ranges::none_of(solids->second, isCrowding));
}

std::vector<Decal> Landscape::decals(PropKind kind) const {
    std::vector<Decal> list = m_decals.contains(kind) ? m_decals.at(kind) : std::vector<Decal>();
    // The sort is stable, so props at the same height keep the order in which they were placed.
    if (kind == PropKind::Tuft || kind == PropKind::Solid)
        std::ranges::stable_sort(list, std::greater(), [](const Decal& decal) { return decal.position.y; });
    else
        std::ranges::reverse(list);
    return list;
}

// Each stroke covers all roads before the next begins, which is what joins them.
std::vector<DecalMap::Ribbon> Landscape::ribbons(const std::vector<Stroke>& strokes) const {
    std::vector<DecalMap::Ribbon> list;
    for (const Stroke& stroke : strokes)
        for (const Line& curve : m_roads.curves())
            list.push_back({stroke.sprite, stroke.color, edgesOf(curve, stroke)});
    return list;
}

} // namespace BuildMaps
