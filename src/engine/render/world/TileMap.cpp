/*
 * Draws the visible part of a repeated ground tile and of a sprite grid above it. draw() turns the
 * view into local space once, and forEachVisibleCell() gives both layers the index range and
 * rectangles they need, so the cost follows what is in view. The grid is one flat list in rows of
 * m_columns, which resetGrid(), setCell() and draw() index in the same way.
 */
#include "engine/render/world/TileMap.h"

namespace Engine {
namespace {

// Neighbours get their common edge from the same sum, so no gap opens between them.
template <class Action>
void forEachVisibleCell(const Rect& visible, Vec2 origin, Vec2 cellSize, Vec2 count, Action action) {
    // With an origin of 0 and cells 2 wide, a view from 3 to 7 gives first 1 and end 4, so cells 1
    // to 3. Clamping both ends makes the range empty when the view misses the grid.
    const IVec2 first = glm::clamp(glm::floor((visible.min - origin) / cellSize), Vec2(0), count);
    const IVec2 end = glm::clamp(glm::ceil((visible.max - origin) / cellSize), Vec2(0), count);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
            action(IVec2(x, y), Rect{origin + cellSize * Vec2(x, y), origin + cellSize * Vec2(x + 1, y + 1)});
}

} // namespace

REGISTER_COMPONENT(TileMap);

void TileMap::describe(Fields<TileMap>& f) {
    f("color", &TileMap::color)("origin", &TileMap::origin)("tile", &TileMap::tile)("area", &TileMap::area);
    f("cellSize", &TileMap::cellSize)("columns", &TileMap::m_columns)("cells", &TileMap::m_cells);
}

IVec2 TileMap::gridSize() const {
    return m_columns > 0 ? IVec2(m_columns, std::ssize(m_cells) / m_columns) : IVec2(0);
}

void TileMap::resetGrid(IVec2 size) {
    size = glm::max(size, IVec2(0));
    m_columns = size.x;
    m_cells.assign(static_cast<std::size_t>(size.x) * size.y, nullptr);
}

void TileMap::setCell(IVec2 cell, Asset<Sprite> sprite) {
    // Without the check of x, a column past the end would land in the next row of the flat list.
    if (cell.x < 0 || cell.y < 0 || cell.x >= gridSize().x || cell.y >= gridSize().y)
        fail("{} has no cell {} {}", object().path(), cell.x, cell.y);
    m_cells[cell.y * m_columns + cell.x] = std::move(sprite);
}

void TileMap::validate() {
    // The division in gridSize() drops an unfinished row: 7 cells in 3 columns give 2 rows, and 6
    // is not 7. Cells without columns fail too.
    if (static_cast<std::ptrdiff_t>(gridSize().x) * gridSize().y != std::ssize(m_cells))
        fail("{} cells do not fill rows of {}", m_cells.size(), m_columns);
    if (cellSize.x <= 0 || cellSize.y <= 0)
        fail("the cell size must be above 0");
}

void TileMap::draw(DrawList& list) {
    const Mat4& toWorld = object().localToWorld();
    const Rect visible = list.visibleArea(toWorld);
    if (tile)
        drawRepeatedTile(list, visible);
    forEachVisibleCell(visible, origin, cellSize, gridSize(), [&](IVec2 cell, const Rect& place) {
        if (const Asset<Sprite>& sprite = m_cells[cell.y * m_columns + cell.x])
            list.addSprite(*sprite, toWorld, place, color);
    });
}

void TileMap::drawRepeatedTile(DrawList& list, const Rect& visible) const {
    // Rounding up counts a partly covered tile: an area 5 wide with tiles of 2 takes 3, the last
    // cut to half.
    const Vec2 count = glm::max(glm::ceil(area / tile->size()), Vec2(0));
    Sprite part = *tile;
    forEachVisibleCell(visible, origin, tile->size(), count, [&](IVec2, const Rect& place) {
        const Rect shown{place.min, glm::min(place.max, origin + area)};
        const Vec2 fraction = shown.size() / place.size();
        // Keeps the left and lower part, as y runs downwards in the sprite's area: a height
        // fraction of 0.25 takes 0.75 to 1.
        part.area = {tile->area.at({0, 1 - fraction.y}), tile->area.at({fraction.x, 1})};
        list.addSprite(part, object().localToWorld(), shown, color);
    });
}

} // namespace Engine
