/*
 * Places children in a line along one axis and aligns or stretches them across it. itemsSize adds
 * up sizes and gaps along the line but takes the largest size across it, and arrange uses the same
 * sum to align an unstretched line.
 */
#include "engine/ui/LineLayout.h"

namespace Engine {
namespace {

// A child that sizes itself is not stretched.
float stretchedSize(const UiRect& item, int axis, float room) {
    const auto own = item.object().get<SizeToContent>();
    return own && own->fits(axis) ? item.size()[axis] : std::max(room, 0.f);
}

} // namespace

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);

void LineLayout::describe(Fields<LineLayout>& f) {
    f("spacing", &LineLayout::spacing);
    f("stretchesAlong", &LineLayout::stretchesAlong)("stretchesAcross", &LineLayout::stretchesAcross);
}

float LineLayout::allSpacing() const {
    return items().empty() ? 0 : spacing * static_cast<float>(items().size() - 1);
}

float LineLayout::itemsSize(int axis) const {
    float size = axis == m_axis ? allSpacing() : 0;
    for (const UiRect* item : items())
        size = axis == m_axis ? size + item->size()[axis] : std::max(size, item->size()[axis]);
    return size;
}

void LineLayout::arrange(int axis) {
    if (axis != m_axis) {
        for (UiRect* item : items()) {
            const float size = stretchesAcross ? stretchedSize(*item, axis, innerSize(axis)) : item->size()[axis];
            place(*item, axis, alignedStart(axis, size), size);
        }
        return;
    }

    float start = stretchesAlong ? padding[axis] : alignedStart(axis, itemsSize(axis));
    for (UiRect* item : items()) {
        // Two items in an inner size of 110 with a spacing of 10 get 50 each. The start moves on
        // by this room and not by the item's size, so a child that keeps its own size of 30 does
        // not shift the next one's share.
        const float room =
            stretchesAlong ? (innerSize(axis) - allSpacing()) / static_cast<float>(items().size()) : item->size()[axis];
        const float size = stretchesAlong ? stretchedSize(*item, axis, room) : room;
        place(*item, axis, start + (room - size) * shareBefore(align)[axis], size);
        start += room + spacing;
    }
}

} // namespace Engine
