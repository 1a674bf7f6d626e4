#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"

namespace Engine {

NAMED_ENUM(FontWeight, Regular = 400, Medium = 500, SemiBold = 600, Bold = 700, ExtraBold = 800, Black = 900);
NAMED_ENUM(TextAlignment, Left, Center, Right);

// How a text looks and how it gives way to its box. Lengths are in UI units.
struct TextStyle {
    float size = 24;
    Color color;
    FontWeight weight = FontWeight::ExtraBold;
    Color outlineColor = {0, 0, 0, 1};
    // How far the outline reaches beyond the letters. It takes no room in the layout.
    float outlineWidth = 0;
    TextAlignment alignment = TextAlignment::Center;
    // Multiplies the distance between lines, which is 1.25 times the size in every script.
    float lineSpacing = 1;
    bool wraps = true;
    // Scales the whole text down, no further than to minSize, until it fits the box.
    bool shrinksToFit = false;
    float minSize = 10;
    // Cuts a text that still does not fit and ends it with "…". Otherwise it overflows.
    bool hasEllipsis = false;
    // Obeys <size> and <color> tags: see RichText.
    bool isRich = true;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
