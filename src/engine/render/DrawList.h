#pragma once

#include "engine/render/Sprite.h"

#include <span>

namespace Engine {

NAMED_ENUM(eBlend, Normal, Additive);

// The triangles of one target, in drawing order. Neighbours that share a texture and a clip form one batch, and a batch
// is one draw call; colours are premultiplied, so additive blending does not start a new one.
class DrawList {
public:
    // A corner in the space of the matrix it is added with.
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    // In the target's pixels, y down.
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };
    struct Batch {
        std::shared_ptr<const Texture> texture;
        Rect clip;
        int firstVertex;
        int firstIndex;
        int indexCount;
    };
    // What an object hands down to those below it.
    struct State {
        Color tint;
        // In the target's pixels.
        Rect clip;
        // How strongly each sprite is added to itself.
        float flash = 0;
        // Moves what is drawn by that many pixels, y down.
        Vec2 shift{0};
    };

    void clear();
    // `worldToPixels` takes the world to the target's pixels, y down.
    void setView(const Mat4& worldToPixels, IVec2 targetSize);
    // How many pixels one unit of a local space covers, along x and along y.
    Vec2 pixelsPerUnit(const Mat4& localToWorld) const;
    // The upright box of pixels around a local rectangle.
    Rect toPixels(const Mat4& localToWorld, const Rect& local) const;
    // The box in a local space around all that the clip lets through; empty when the space is seen edge on.
    Rect visibleArea(const Mat4& localToWorld) const;

    State state;

    // The sprite stretched over a local rectangle. Left out when it lies outside the clip.
    void addSprite(const Sprite& sprite, const Mat4& localToWorld, const Rect& local, Color color,
                   eBlend blend = eBlend::Normal);
    // Three indices a triangle. Without a texture the corners' colours are drawn plain.
    void addMesh(const std::shared_ptr<const Texture>& texture, const Mat4& localToWorld,
                 std::span<const Corner> corners, std::span<const int> indices, eBlend blend = eBlend::Normal);

    const std::vector<Batch>& batches() const { return m_batches; }
    const std::vector<Vertex>& vertices() const { return m_vertices; }
    // Counted from their batch's first vertex.
    const std::vector<int>& indices() const { return m_indices; }

private:
    Mat4 m_worldToPixels{1};
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Batch> m_batches;
};

} // namespace Engine
