/*
 * Turns sprites and meshes from local spaces into premultiplied triangles in pixels, gathered in
 * batches that share a texture and a clip. Each mesh is projected, tinted and shifted by `state`,
 * dropped if its box misses the clip, then given to a recent batch or a new one. Vertices and
 * indices are stored in the order of the calls, while pieces note which batch each run belongs to,
 * so a batch may lie scattered until finish() gathers it. setView() comes before adding, as it
 * supplies the matrix and resets `state`; finish() comes before the list is read or compared.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2; addSprite() lists its corners
// around the rectangle to suit.
constexpr std::array quadIndices{0, 1, 2, 0, 2, 3};

// What is left of local space -> pixels for points of the plane z = 0.
struct PlaneToPixels {
    // With z = 0 the third column drops out. The fourth component is dropped without a division,
    // so the matrices have to be affine.
    PlaneToPixels(const Mat4& worldToPixels, const Mat4& localToWorld)
        : x(worldToPixels * localToWorld[0]), y(worldToPixels * localToWorld[1]),
          origin(worldToPixels * localToWorld[3]) {}
    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }

    Vec2 x;
    Vec2 y;
    Vec2 origin;
};

// Both blends fit one batch because an additive corner keeps its colour but gets alpha 0, which
// leaves what lies beneath undimmed. Color (1, 0.5, 0) at alpha 0.5 gives 128, 64, 0 with alpha
// 128, or 0 when additive.
std::array<std::uint8_t, 4> premultiplied(Color color, eBlend blend) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
    };
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
            byte(blend == eBlend::Additive ? 0 : alpha)};
}

// The area of the part of a triangle inside the clip: the triangle cut by each of the clip's four sides in turn.
double clippedArea(const std::array<Vec2, 3>& triangle, const Rect& clip) {
    // Each cut adds a corner at most.
    std::array<Vec2, 8> polygon{triangle[0], triangle[1], triangle[2]};
    std::array<Vec2, 8> cut{};
    int count = 3;
    // Walks the polygon's sides, keeping corners on the wanted side of the bound and adding a
    // point where a side crosses it. `side` is 1 to keep what lies above the bound, -1 for below.
    // With bound 0 and side 1, going from -1 to 3 adds the point a quarter of the way along.
    const auto cutBy = [&](int axis, float bound, float side) {
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const Vec2 from = polygon[i];
            const Vec2 to = polygon[(i + 1) % count];
            const bool isFromInside = (from[axis] - bound) * side >= 0;
            if (isFromInside)
                cut[kept++] = from;
            // The two ends lie on different sides of the bound here, so the divisor is not zero.
            if (isFromInside != ((to[axis] - bound) * side >= 0))
                cut[kept++] = glm::mix(from, to, (bound - from[axis]) / (to[axis] - from[axis]));
        }
        polygon = cut;
        count = kept;
    };
    for (int axis = 0; axis < 2; ++axis) {
        cutBy(axis, clip.min[axis], 1);
        cutBy(axis, clip.max[axis], -1);
    }
    // The shoelace sum: its sign depends on the winding, hence the absolute value. A polygon cut
    // away to nothing gives 0.
    double twiceArea = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % count];
        twiceArea += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twiceArea) / 2;
}

} // namespace

// Leaves the view, `state` and `countsPixels` as they are.
void DrawList::clear() {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_coverage.clear();
    m_pieces.clear();
    m_isInOrder = true;
    m_pixelsCounted = 0;
}

// Resets tint, flash and shift as well and opens the clip to the whole target, so changes to
// `state` belong after it.
void DrawList::setView(const Mat4& worldToPixels, IVec2 targetSize) {
    m_worldToPixels = worldToPixels;
    state = {Color{}, {{0, 0}, targetSize}};
}

Vec2 DrawList::pixelsPerUnit(const Mat4& localToWorld) const {
    const PlaneToPixels project(m_worldToPixels, localToWorld);
    return {glm::length(project.x), glm::length(project.y)};
}

// The absolute parts of the two projected sides add up to the box: sides of (3, 4) and (-4, 3)
// need 7 by 7 pixels. The shift is included, but the clip does not cut the result.
Rect DrawList::toPixels(const Mat4& localToWorld, const Rect& local) const {
    const PlaneToPixels project(m_worldToPixels, localToWorld);
    const Vec2 size = glm::abs(project.x * local.size().x) + glm::abs(project.y * local.size().y);
    return Rect::around(project(local.centre()) + state.shift, size);
}

Rect DrawList::visibleArea(const Mat4& localToWorld) const {
    const PlaneToPixels project(m_worldToPixels, localToWorld);
    const glm::mat2 axes(project.x, project.y);
    // An area this close to zero has no usable inverse.
    if (std::abs(glm::determinant(axes)) < 1e-6f)
        return {};
    const glm::mat2 toLocal = glm::inverse(axes);
    const Vec2 size = glm::abs(toLocal[0] * state.clip.size().x) + glm::abs(toLocal[1] * state.clip.size().y);
    // Shift and origin are taken off first, since the inverse undoes the axes alone.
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
    // The same corners once more, additively. The tint's alpha carries the strength: alpha 0.5
    // with flash 0.4 draws the copy at 0.2. The copy finds the batch its original went to, and the
    // tint is put back for whatever is drawn next.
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
    // Starts inside out, so that the first corner sets both ends.
    Rect covered{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Corner& corner : corners) {
        const Vec2 position = project(corner.position) + state.shift;
        covered = {glm::min(covered.min, position), glm::max(covered.max, position)};
        m_vertices.push_back({position, premultiplied(corner.color * state.tint, blend), corner.uv});
    }
    // What lies beyond the clip is not drawn, so it must not count as covered either.
    const Rect box = covered.intersection(state.clip);
    if (box.isEmpty()) {
        // The corners had to be stored before their box was known; this takes them back.
        m_vertices.resize(first);
        return;
    }

    for (std::size_t i = 0; countsPixels && i + 2 < indices.size(); i += 3)
        m_pixelsCounted +=
            clippedArea({m_vertices[first + indices[i]].position, m_vertices[first + indices[i + 1]].position,
                         m_vertices[first + indices[i + 2]].position},
                        state.clip);

    int target = batchToJoin(texture, box);
    if (target < 0) {
        // Coverage is kept in step with the batches: the same index serves both.
        target = static_cast<int>(m_batches.size());
        m_batches.push_back({texture, state.clip, first, static_cast<int>(m_indices.size()), 0});
        m_coverage.emplace_back();
    }
    Batch& batch = m_batches[target];
    // Joining an earlier batch puts these triangles behind those of later ones. Once false, it
    // stays so until finish() or clear().
    m_isInOrder = m_isInOrder && target + 1 == static_cast<int>(m_batches.size());
    m_coverage[target].add(box);
    // Indices count from the batch's first vertex, even across vertices of other batches in
    // between: in a batch that began at vertex 0, a mesh stored from vertex 8 turns index 2 into
    // 10.
    const int firstIndex = static_cast<int>(m_indices.size());
    for (const int index : indices)
        m_indices.push_back(first - batch.firstVertex + index);
    batch.indexCount += static_cast<int>(indices.size());

    const int vertexCount = static_cast<int>(m_vertices.size()) - first;
    // The last piece ends where this mesh begins, so it can simply grow.
    if (!m_pieces.empty() && m_pieces.back().batch == target) {
        m_pieces.back().vertexCount += vertexCount;
        m_pieces.back().indexCount += static_cast<int>(indices.size());
    } else {
        m_pieces.push_back({target, first, vertexCount, firstIndex, static_cast<int>(indices.size())});
    }
}

// Looks back only a little way, so that a frame of many batches stays cheap.
int DrawList::batchToJoin(const std::shared_ptr<const Texture>& texture, const Rect& box) const {
    constexpr int lookBack = 16;
    const int last = static_cast<int>(m_batches.size()) - 1;
    for (int i = last; i >= 0 && i >= last - lookBack; --i) {
        // The match is tested before the overlap, as triangles within a batch keep their order. A
        // batch of another kind that overlaps ends the search: joining anything before it would
        // put the mesh beneath what it should cover.
        if (m_batches[i].texture == texture && m_batches[i].clip == state.clip)
            return i;
        if (m_coverage[i].overlaps(box))
            return -1;
    }
    return -1;
}

// Sorts the pieces by batch without changing their order within one: it counts each batch's
// vertices, lays the batches end to end, then copies each piece to the next free place of its
// batch.
void DrawList::finish() {
    if (m_isInOrder)
        return;
    // Each batch's triangles go after those of the batches before it, in the order they were added.
    std::vector<int> vertexCounts(m_batches.size(), 0);
    for (const Piece& piece : m_pieces)
        vertexCounts[piece.batch] += piece.vertexCount;
    std::vector<int> oldFirstVertex(m_batches.size());
    int vertexCount = 0;
    int indexCount = 0;
    for (std::size_t i = 0; i < m_batches.size(); ++i) {
        oldFirstVertex[i] = std::exchange(m_batches[i].firstVertex, vertexCount);
        m_batches[i].firstIndex = indexCount;
        vertexCount += vertexCounts[i];
        indexCount += m_batches[i].indexCount;
    }

    m_sortedVertices.resize(m_vertices.size());
    m_sortedIndices.resize(m_indices.size());
    std::vector<int> filled(m_batches.size(), 0);
    std::vector<int> indexFilled(m_batches.size(), 0);
    for (const Piece& piece : m_pieces) {
        const Batch& batch = m_batches[piece.batch];
        const int vertex = batch.firstVertex + filled[piece.batch];
        std::copy_n(m_vertices.begin() + piece.firstVertex, piece.vertexCount, m_sortedVertices.begin() + vertex);
        // The indices were counted from the batch's old first vertex.
        const int shift = oldFirstVertex[piece.batch] - piece.firstVertex + filled[piece.batch];
        const int index = batch.firstIndex + indexFilled[piece.batch];
        for (int i = 0; i < piece.indexCount; ++i)
            m_sortedIndices[index + i] = m_indices[piece.firstIndex + i] + shift;
        filled[piece.batch] += piece.vertexCount;
        indexFilled[piece.batch] += piece.indexCount;
    }
    // Swapped rather than copied, so both pairs of buffers keep their memory for later use.
    std::swap(m_vertices, m_sortedVertices);
    std::swap(m_indices, m_sortedIndices);

    // The old pieces describe the scattered layout; one for each batch now matches the new one.
    m_pieces.clear();
    for (std::size_t i = 0; i < m_batches.size(); ++i) {
        const Batch& batch = m_batches[i];
        m_pieces.push_back(
            {static_cast<int>(i), batch.firstVertex, vertexCounts[i], batch.firstIndex, batch.indexCount});
    }
    m_isInOrder = true;
}

// Takes each batch's indices as one run, which holds once finish() is done. A pixel under several
// triangles counts once for each.
double DrawList::pixelsWithin(const Rect& part) const {
    double pixels = 0;
    for (const Batch& batch : m_batches) {
        const Rect clip = batch.clip.intersection(part);
        if (clip.isEmpty())
            continue;
        const Vertex* vertices = m_vertices.data() + batch.firstVertex;
        for (int i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3)
            pixels += clippedArea({vertices[m_indices[i]].position, vertices[m_indices[i + 1]].position,
                                   vertices[m_indices[i + 2]].position},
                                  clip);
    }
    return pixels;
}

// Compares what is stored, not the resulting picture: the same triangles in another order count as
// different. Textures are compared by pointer, and the view only through the positions it led to.
bool DrawList::drawsTheSame(const DrawList& other) const {
    const auto sameBatch = [](const Batch& a, const Batch& b) {
        return a.texture == b.texture && a.clip == b.clip && a.firstVertex == b.firstVertex &&
               a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
    };
    // Vertices have no padding, so their bytes say all.
    static_assert(sizeof(Vertex) == sizeof(Vec2) * 2 + 4);
    // The sizes are compared first, so that memcmp() stays within both arrays.
    return std::ranges::equal(m_batches, other.m_batches, sameBatch) && m_indices == other.m_indices &&
           m_vertices.size() == other.m_vertices.size() &&
           (m_vertices.empty() ||
            std::memcmp(m_vertices.data(), other.m_vertices.data(), m_vertices.size() * sizeof(Vertex)) == 0);
}

// Boxes are joined and never shrink, so the coverage may claim pixels that were not drawn but
// leaves out none that were.
void DrawList::Coverage::add(const Rect& box) {
    whole = boxCount == 0 ? box : whole.joined(box);
    // The parts of one figure come one after another and overlap.
    if (boxCount > 0 && boxes[lastBox].overlaps(box)) {
        boxes[lastBox] = boxes[lastBox].joined(box);
        return;
    }
    if (boxCount < static_cast<int>(boxes.size())) {
        lastBox = boxCount;
        boxes[boxCount++] = box;
        return;
    }
    // Full: the box that grows least takes it in.
    const auto area = [](const Rect& rect) { return rect.size().x * rect.size().y; };
    // A 10 by 10 box stretched to 20 by 10 grows by 100 and loses to one that grows by 60; on a
    // tie the earlier box wins.
    float leastGrowth = std::numeric_limits<float>::max();
    for (int i = 0; i < boxCount; ++i) {
        const float growth = area(boxes[i].joined(box)) - area(boxes[i]);
        if (growth < leastGrowth) {
            lastBox = i;
            leastGrowth = growth;
        }
    }
    boxes[lastBox] = boxes[lastBox].joined(box);
}

bool DrawList::Coverage::overlaps(const Rect& box) const {
    // One test against the box around everything spares most distant boxes the loop.
    if (!whole.overlaps(box))
        return false;
    return std::any_of(boxes.begin(), boxes.begin() + boxCount, [&](const Rect& own) { return own.overlaps(box); });
}

} // namespace Engine
