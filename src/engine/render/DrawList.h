#pragma once

#include "engine/render/Sprite.h"

#include <span>

namespace Engine {

NAMED_ENUM(eBlend, Normal, Additive);

// The triangles of one target, in drawing order. What shares a texture and a clip forms one batch, and a batch is one
// draw call; colours are premultiplied, so additive blending does not start a new one. Order matters only where pixels
// overlap: a triangle joins a recent batch of its kind when it covers nothing drawn in the batches after that one.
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
    const Mat4& view() const { return m_worldToPixels; }
    // How many pixels one unit of a local space covers, along x and along y.
    Vec2 pixelsPerUnit(const Mat4& localToWorld) const;
    // The upright box of pixels around a local rectangle.
    Rect toPixels(const Mat4& localToWorld, const Rect& local) const;
    // The box in a local space around all that the clip lets through; empty when the space is seen edge on.
    Rect visibleArea(const Mat4& localToWorld) const;

    State state;
    // While set, the pixels within the clip that added triangles cover are summed: what the device shades for them.
    bool countsPixels = false;
    // Since the last clear.
    double pixelsCounted() const { return m_pixelsCounted; }
    // The pixels within a part of the target that the finished list's triangles cover, each within its clip.
    double pixelsWithin(const Rect& part) const;

    // The sprite stretched over a local rectangle. Left out when it lies outside the clip.
    void addSprite(const Sprite& sprite, const Mat4& localToWorld, const Rect& local, Color color,
                   eBlend blend = eBlend::Normal);
    // Three indices a triangle. Without a texture the corners' colours are drawn plain.
    void addMesh(const std::shared_ptr<const Texture>& texture, const Mat4& localToWorld,
                 std::span<const Corner> corners, std::span<const int> indices, eBlend blend = eBlend::Normal);

    // Puts each batch's triangles together, after the last of them was added and before they are read.
    void finish();

    // Whether the two finished lists put the same triangles on the target with the same textures and clips.
    bool drawsTheSame(const DrawList& other) const;

    const std::vector<Batch>& batches() const { return m_batches; }
    // Those of each batch follow one another.
    const std::vector<Vertex>& vertices() const { return m_vertices; }
    // Counted from their batch's first vertex.
    const std::vector<int>& indices() const { return m_indices; }

private:
    // The pixels a batch may have drawn: a few boxes, which grow to take in more.
    struct Coverage {
        Rect whole;
        std::array<Rect, 8> boxes;
        int boxCount = 0;
        // The one that grew last.
        int lastBox = 0;

        void add(const Rect& box);
        bool overlaps(const Rect& box) const;
    };
    // Triangles added one after another to one batch.
    struct Piece {
        int batch;
        int firstVertex;
        int vertexCount;
        int firstIndex;
        int indexCount;
    };

    int batchToJoin(const std::shared_ptr<const Texture>& texture, const Rect& box) const;

    Mat4 m_worldToPixels{1};
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Batch> m_batches;
    std::vector<Coverage> m_coverage;
    std::vector<Piece> m_pieces;
    // Whether the batches' triangles already follow one another.
    bool m_isInOrder = true;
    double m_pixelsCounted = 0;
    std::vector<Vertex> m_sortedVertices;
    std::vector<int> m_sortedIndices;
};

} // namespace Engine
