#pragma once

#include "Sources.h"

#include <cairo.h>

#include <memory>

namespace Bake {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A transparent picture and the Cairo context that draws on it.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* context() const { return m_context.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context()); }
    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }

    // The smallest rectangle around all that is drawn; without area when nothing is.
    PixelRect inkBounds() const;
    // Copies a picture to (x, y) and repeats its outermost pixels `extrusion` times around it.
    void paste(const Canvas& picture, int x, int y, int extrusion = 0);
    void savePng(const Path& file) const;
    // As the game reads an atlas page (see engine/render/PixelPack.h).
    void savePacked(const Path& file) const;

private:
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_context{nullptr, cairo_destroy};
};

} // namespace Bake
