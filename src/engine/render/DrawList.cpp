#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr std::array quadIndices{0, 1, 2, 0, 2, 3};

// What is left of local space -> pixels for points of the plane z = 0.
struct PlaneToPixels {
    PlaneToPixels(const Mat4& worldToPixels, const Mat4& localToWorld)
        : x(worldToPixels * localToWorld[0]), y(worldToPixels * localToWorld[1]),
          origin(worldToPixels * localToWorld[3]) {}
    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }

    Vec2 x;
    Vec2 y;
    Vec2 origin;
};

std::array<std::uint8_t, 4> premultiplied(Color color, eBlend blend) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
    };
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
            byte(blend == eBlend::Additive ? 0 : alpha)};
}

} // namespace

void DrawList::clear() {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
}

void DrawList::setView(const Mat4& worldToPixels, IVec2 targetSize) {
    m_worldToPixels = worldToPixels;
    state = {Color{}, {{0, 0}, targetSize}};
}

Vec2 DrawList::pixelsPerUnit(const Mat4& localToWorld) const {
    const PlaneToPixels project(m_worldToPixels, localToWorld);
    return {glm::length(project.x), glm::length(project.y)};
}

Rect DrawList::toPixels(const Mat4& localToWorld, const Rect& local) const {
    const PlaneToPixels project(m_worldToPixels, localToWorld);
    const Vec2 size = glm::abs(project.x * local.size().x) + glm::abs(project.y * local.size().y);
    return Rect::around(project(local.centre()) + state.shift, size);
}

Rect DrawList::visibleArea(const Mat4& localToWorld) const {
    const PlaneToPixels project(m_worldToPixels, localToWorld);
    const glm::mat2 axes(project.x, project.y);
    if (std::abs(glm::determinant(axes)) < 1e-6f)
        return {};
    const glm::mat2 toLocal = glm::inverse(axes);
    const Vec2 size = glm::abs(toLocal[0] * state.clip.size().x) + glm::abs(toLocal[1] * state.clip.size().y);
    return Rect::around(toLocal * (state.clip.centre() - state.shift - project.origin), size);
}

void DrawList::addSprite(const Sprite& sprite, const Mat4& localToWorld, const Rect& local, Color color, eBlend blend) {
    if (color.a * state.tint.a <= 0)
        return;
    const Vec2 low = sprite.uvAt({0, 0});
    const Vec2 high = sprite.uvAt({1, 1});
    const std::array<Corner, 4> corners{{{local.min, low, color},
                                         {{local.max.x, local.min.y}, {high.x, low.y}, color},
                                         {local.max, high, color},
                                         {{local.min.x, local.max.y}, {low.x, high.y}, color}}};
    addMesh(sprite.texture, localToWorld, corners, quadIndices, blend);
    if (state.flash > 0) {
        const Color tint = std::exchange(state.tint, state.tint.withAlpha(state.tint.a * state.flash));
        addMesh(sprite.texture, localToWorld, corners, quadIndices, eBlend::Additive);
        state.tint = tint;
    }
}

void DrawList::addMesh(const std::shared_ptr<const Texture>& texture, const Mat4& localToWorld,
                       std::span<const Corner> corners, std::span<const int> indices, eBlend blend) {
    const PlaneToPixels project(m_worldToPixels, localToWorld);
    const int first = static_cast<int>(m_vertices.size());
    Rect covered{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Corner& corner : corners) {
        const Vec2 position = project(corner.position) + state.shift;
        covered = {glm::min(covered.min, position), glm::max(covered.max, position)};
        m_vertices.push_back({position, premultiplied(corner.color * state.tint, blend), corner.uv});
    }
    if (!covered.overlaps(state.clip)) {
        m_vertices.resize(first);
        return;
    }

    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().clip != state.clip)
        m_batches.push_back({texture, state.clip, first, static_cast<int>(m_indices.size()), 0});
    Batch& batch = m_batches.back();
    for (const int index : indices)
        m_indices.push_back(first - batch.firstVertex + index);
    batch.indexCount += static_cast<int>(indices.size());
}

} // namespace Engine
