/*
 * Wraps a Cairo image: creates it, finds the drawn area, copies one picture onto another and
 * writes the pixels out. The context is the single owner, and the surface is reached through it.
 * Methods that read the pixels directly flush the surface first, since Cairo may still hold back
 * drawing.
 */
#include "Canvas.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/render/PixelPack.h"

#include <algorithm>

namespace Bake {

Canvas::Canvas(int width, int height) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_context.reset(cairo_create(image));
    // The context keeps its own reference, so this drops ours and the image lives as long as the
    // context. Cairo reports a failed creation through the context's status, not through null,
    // hence the check after it.
    cairo_surface_destroy(image);
    if (const cairo_status_t status = cairo_status(context()))
        Engine::fail("cannot make a picture of {}x{}: {}", width, height, cairo_status_to_string(status));
}

PixelRect Canvas::inkBounds() const {
    cairo_surface_flush(surface());
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface()));
    const int columns = width(), rows = height();
    // Right and bottom are exclusive: a lone pixel at (3, 5) gives left 3 and right 4, so a width
    // of 1. Right stays 0 only if no pixel was found.
    int left = columns, top = rows, right = 0, bottom = 0;
    // One pointer can run through all rows because an ARGB32 row has no padding.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            if (*pixel++ != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

void Canvas::paste(const Canvas& picture, int x, int y, int extrusion) {
    cairo_set_source_surface(context(), picture.surface(), x, y);
    // Padding makes reads outside the picture return its nearest edge pixel. With an extrusion of
    // 2, a 10x10 picture at (5, 5) fills 14x14 pixels from (3, 3).
    cairo_pattern_set_extend(cairo_get_source(context()), CAIRO_EXTEND_PAD);
    cairo_rectangle(context(), x - extrusion, y - extrusion, picture.width() + 2 * extrusion,
                    picture.height() + 2 * extrusion);
    cairo_fill(context());
}

void Canvas::savePng(const Path& file) const {
    if (const cairo_status_t status = cairo_surface_write_to_png(surface(), file.c_str()))
        Engine::fail("cannot write {}: {}", file.string(), cairo_status_to_string(status));
}

void Canvas::savePacked(const Path& file) const {
    cairo_surface_flush(surface());
    // Cairo's pixels are premultiplied 0xAARRGGBB words, as a Bitmap's.
    const auto* rows = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface()));
    // Cairo gives the stride in bytes; the packer gets it in 32-bit words.
    const int stride = cairo_image_surface_get_stride(surface()) / 4;
    Engine::writeFile(file, Engine::PixelPack::pack(rows, width(), height(), stride));
}

} // namespace Bake
