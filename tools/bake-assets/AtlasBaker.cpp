#include "AtlasBaker.h"

#include "Drawing.h"

#include <fmt/format.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace Bake {
namespace {

constexpr double svgUnitsPerWorldUnit = 80;
// Large enough for every figure: armies are sorted by y, and each change of page between two units is a draw call.
constexpr int pageSide = 4096;
// Filtering reads past a sprite's edge; there it must find the sprite's own colours.
constexpr int extrusion = 2;

// The places of a page's drawings, extrusion included; `id` is the drawing's index.
using Page = std::vector<stbrp_rect>;

// A backdrop is seldom on screen: on its own page it is not loaded along with the small sprites.
bool wantsOwnPage(const stbrp_rect& rect) {
    return std::max(rect.w, rect.h) > pageSide || rect.w * rect.h > 1024 * 1024;
}

Page takePage(Page& waiting) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(pageSide);
    stbrp_init_target(&context, pageSide, pageSide, nodes.data(), pageSide);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    Page page;
    std::ranges::copy_if(waiting, std::back_inserter(page), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return page;
}

// A figure's portrait is drawn by screens and its pieces by the world, seldom both at once: on pages apart, a screen
// that shows portraits does not load every piece of every figure.
bool isPortrait(const Drawing& drawing) {
    return drawing.name.ends_with("/Whole");
}

std::vector<Page> layOut(const std::vector<Drawing>& drawings) {
    std::vector<Page> pages;
    std::array<Page, 2> waiting;
    for (int id = 0; const Drawing& drawing : drawings) {
        const stbrp_rect rect{id++, drawing.picture.width() + 2 * extrusion, drawing.picture.height() + 2 * extrusion};
        (wantsOwnPage(rect) ? pages.emplace_back() : waiting[isPortrait(drawing)]).push_back(rect);
    }
    for (Page& kind : waiting)
        while (!kind.empty())
            pages.push_back(takePage(kind));
    return pages;
}

// Of even sides, so that the game may keep a page at half its size.
Canvas canvasFor(const Page& page) {
    int width = 0, height = 0;
    for (const stbrp_rect& rect : page) {
        width = std::max(width, rect.x + rect.w);
        height = std::max(height, rect.y + rect.h);
    }
    return {width + width % 2, height + height % 2};
}

} // namespace

std::string bakeAtlas(const Path& folder, const Paths& sharedFiles, const Path& output) {
    const auto drawings = drawSprites(filesUnder(folder, ".svg"), folder, sharedFiles);
    const double svgUnitsPerUnit = folder.filename().string().starts_with("UI") ? 1 : svgUnitsPerWorldUnit;
    std::string index;
    for (int number = 0; const Page& page : layOut(drawings)) {
        Canvas canvas = canvasFor(page);
        for (const stbrp_rect& rect : page) {
            const Drawing& drawing = drawings[rect.id];
            const int x = rect.x + extrusion, y = rect.y + extrusion;
            canvas.paste(drawing.picture, x, y, extrusion);
            index +=
                fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}\n", drawing.name, number, canvas.width(),
                            canvas.height(), x, y, drawing.picture.width(), drawing.picture.height(), drawing.pivotX,
                            drawing.pivotY, fmt::join(drawing.border, " "), drawing.density * svgUnitsPerUnit);
        }
        canvas.savePacked(fmt::format("{}.{}.page", output.string(), number++));
    }
    return index;
}

} // namespace Bake
