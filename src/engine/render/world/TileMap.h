#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

// Ground: one tile repeated over an area, and on top of it a grid with a sprite for each cell. Both spread to the
// right and upwards from `origin`. Only what is in view is drawn.
class TileMap : public Drawable {
public:
    static void describe(Fields<TileMap>& f);

    IVec2 gridSize() const;
    // Empties all cells.
    void resetGrid(IVec2 size);
    // Null empties the cell. Throws outside the grid.
    void setCell(IVec2 cell, Asset<Sprite> sprite);

    void validate() override;
    bool isStill() const override { return true; }
    void draw(DrawList& list) override;

    Color color;
    Vec2 origin{0};
    // Repeated at its own size, and cut off at the edge of the area.
    Asset<Sprite> tile;
    Vec2 area{0};
    Vec2 cellSize{1};

private:
    void drawRepeatedTile(DrawList& list, const Rect& visible) const;

    int m_columns = 0;
    // Row by row, from the bottom.
    std::vector<Asset<Sprite>> m_cells;
};

} // namespace Engine
