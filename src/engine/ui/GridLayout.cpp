/*
 * Places the items in equal cells, one axis at a time. The total size and the placing both start
 * from the same cell counts, so they agree.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

namespace Engine {

REGISTER_COMPONENT(GridLayout);

void GridLayout::describe(Fields<GridLayout>& f) {
    f("cellSize", &GridLayout::cellSize)("spacing", &GridLayout::spacing);
    f("columns", &GridLayout::columns)("rows", &GridLayout::rows);
}

IVec2 GridLayout::cellCounts() const {
    const int count = static_cast<int>(items().size());
    if (count == 0)
        return {0, 0};
    // A row of n cells has n - 1 gaps, so one gap is added before dividing: 320 wide, with cells
    // of 100 and gaps of 10, gives 330.01 / 110, which is 3. The 0.01 absorbs rounding errors.
    const int fitting = static_cast<int>((innerSize(0) + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.f));
    const int inLine = std::clamp(fillsColumns() ? rows : columns > 0 ? columns : fitting, 1, count);
    // Rounds up: 7 items at 3 in a line take 3 lines.
    const int lines = (count + inLine - 1) / inLine;
    return fillsColumns() ? IVec2(lines, inLine) : IVec2(inLine, lines);
}

float GridLayout::itemsSize(int axis) const {
    const auto count = static_cast<float>(cellCounts()[axis]);
    return count > 0 ? count * cellSize[axis] + (count - 1) * spacing[axis] : 0;
}

void GridLayout::arrange(int axis) {
    const IVec2 counts = cellCounts();
    const float start = alignedStart(axis, itemsSize(axis));
    for (int i = 0; UiRect * item : items()) {
        const Vec2 cell = fillsColumns() ? IVec2(i / counts.y, i % counts.y) : IVec2(i % counts.x, i / counts.x);
        place(*item, axis, start + cell[axis] * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++i;
    }
}

} // namespace Engine
