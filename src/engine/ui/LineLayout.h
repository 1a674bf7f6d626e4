#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

// Puts the children one after another, each at its own size unless it is stretched.
class LineLayout : public Layout {
public:
    static void describe(Fields<LineLayout>& f);

    void arrange(int axis) override;

    float spacing = 0;
    // Equal shares of the line's length.
    bool stretchesAlong = false;
    // The line's whole breadth.
    bool stretchesAcross = false;

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}

private:
    float itemsSize(int axis) const override;
    float allSpacing() const;

    int m_axis;
};

// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

} // namespace Engine
