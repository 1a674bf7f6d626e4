#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

// Gives the children equal cells, row by row; with a fixed number of rows, column by column.
class GridLayout : public Layout {
public:
    static void describe(Fields<GridLayout>& f);

    void arrange(int axis) override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    // With neither, a row has as many cells as fit.
    int columns = 0;
    int rows = 0;

private:
    float itemsSize(int axis) const override;
    bool fillsColumns() const { return columns <= 0 && rows > 0; }
    // The columns and the rows in use.
    IVec2 cellCounts() const;
};

} // namespace Engine
