/*
 * Draws sprites onto one labelled PNG for looking over. Sources are first rendered to drawings,
 * then laid out in rows from left to right, and only then is the sheet created, since its size
 * follows from the layout. Each cell is finally drawn at the place kept under the same index as
 * its drawing.
 */
#include "ContactSheet.h"

#include "Drawing.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace Bake {
namespace {

constexpr int sheetWidth = 1800;
constexpr int gap = 14;
constexpr int labelHeight = 18;
constexpr int letterWidth = 8;

// Walks up to the nearest folder named Art, the source itself included, and falls back to the
// source's parent. The path must be absolute: the loop then ends at the root, which has no
// relative part.
Path artFolderOf(const Path& source) {
    for (Path folder = source; folder.has_relative_path(); folder = folder.parent_path())
        if (folder.filename() == "Art")
            return folder;
    return source.parent_path();
}

std::vector<Drawing> drawAll(const Paths& sources) {
    std::vector<Drawing> all;
    for (const Path& given : sources) {
        const Path source = canonical(given);
        const Paths shared = sharedDrawings(artFolderOf(source));
        Paths files = is_directory(source) ? filesUnder(source, ".svg") : Paths{source};
        // Shared drawings are handed to drawSprites() as such and get no cells of their own. The
        // binary search relies on the shared list being sorted.
        std::erase_if(files, [&](const Path& file) { return std::ranges::binary_search(shared, file); });
        auto drawings = drawSprites(files, is_directory(source) ? source : source.parent_path(), shared);
        std::ranges::move(drawings, std::back_inserter(all));
    }
    return all;
}

void drawCell(Canvas& sheet, const Drawing& drawing, int x, int y) {
    cairo_t* context = sheet.context();
    const int width = drawing.picture.width(), height = drawing.picture.height();
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_move_to(context, x, y + labelHeight - 5);
    cairo_show_text(context, drawing.name.c_str());
    y += labelHeight;
    cairo_set_source_rgba(context, 1, 1, 1, 0.08);
    cairo_rectangle(context, x, y, width, height);
    cairo_fill(context);
    sheet.paste(drawing.picture, x, y);

    cairo_set_source_rgba(context, 1, 0, 0.6, 0.8);
    // An angle of 7 is more than a full turn of about 6.28, so the circle closes. The border's
    // rectangle joins the same path, and one stroke draws both.
    cairo_arc(context, x + drawing.pivotX, y + drawing.pivotY, 2.5, 0, 7);
    if (const auto [left, top, right, bottom] = drawing.border; left + top + right + bottom > 0)
        cairo_rectangle(context, x + left, y + top, width - left - right, height - top - bottom);
    cairo_stroke(context);
}

} // namespace

void writeContactSheet(const Path& png, const Paths& sources) {
    if (png.extension() != ".png")
        Engine::fail("{} is not the name of a PNG file", png.string());
    const auto drawings = drawAll(sources);
    std::vector<std::pair<int, int>> places;
    int x = gap, y = gap, right = gap, bottom = gap;
    for (const Drawing& drawing : drawings) {
        // The cell must hold the name as well, estimated at 8 pixels a letter: a name of 20
        // letters takes 160 pixels even over a narrow picture.
        const int width = std::max(drawing.picture.width(), static_cast<int>(drawing.name.size()) * letterWidth);
        // A new row starts below the lowest cell so far. A cell wider than the sheet still gets a
        // place at the left, and the sheet grows to hold it.
        if (x + width > sheetWidth) {
            x = gap;
            y = bottom;
        }
        places.emplace_back(x, y);
        x += width + gap;
        // Here x already includes the gap after the cell, so the sheet keeps a margin on the
        // right, as bottom does below.
        right = std::max(right, x);
        bottom = std::max(bottom, y + labelHeight + drawing.picture.height() + gap);
    }

    Canvas sheet(right, bottom);
    cairo_set_source_rgb(sheet.context(), 0.36, 0.42, 0.44);
    cairo_paint(sheet.context());
    cairo_select_font_face(sheet.context(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(sheet.context(), 13);
    cairo_set_line_width(sheet.context(), 1);
    for (std::size_t i = 0; i < drawings.size(); ++i)
        drawCell(sheet, drawings[i], places[i].first, places[i].second);
    sheet.savePng(png);
}

} // namespace Bake
