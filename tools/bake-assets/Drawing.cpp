/*
 * Renders SVG files into sprites with a pivot, border and density. For each file the sprite
 * elements are picked and checked, the shared files are linked in, and a SpritePainter draws each
 * element through librsvg. The painter works by changing the file's document, lending an id and
 * rewriting the root's viewBox, then parsing the resulting text anew. Sprites of one file must
 * therefore be drawn one after another, while the SvgFile is alive.
 */
#include "Drawing.h"

#include "SvgFile.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace Bake {
namespace {

// In pixels per SVG unit, for elements without a data-density.
constexpr double defaultDensity = 2;
constexpr int largestSide = 4096;
const std::set<std::string_view> knownMarks{"data-sprite", "data-pivot", "data-box", "data-border", "data-density"};

using Handle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

// Draws one element of a file on its own, where it stands and with the styles it inherits.
class SpritePainter {
public:
    SpritePainter(SvgFile& file, pugi::xml_node element) : m_file(file), m_element(element) {
        if (const auto density = file.numbers(element, "data-density", 1))
            m_density = density->front();
        if (m_density <= 0)
            file.fail(element, "data-density must be above 0");
        // librsvg finds the element to draw by its id, so one without an id borrows this one. It
        // is the same for every sprite, so the destructor must take it back before the next is
        // drawn, or two elements would share it. For an element with its own id, m_lentId stays
        // empty and there is nothing to remove.
        if (!element.attribute("id"))
            m_lentId = element.append_attribute("id") = "sprite-being-drawn";
        m_id = fmt::format("#{}", element.attribute("id").value());
    }
    ~SpritePainter() { m_element.remove_attribute(m_lentId); }

    Drawing draw(std::string name) const {
        const auto box = m_file.numbers(m_element, "data-box", 4);
        const PixelRect area = box ? toPixels({(*box)[0], (*box)[1], (*box)[2], (*box)[3]}) : inkArea();
        // Also catches the oversized area that inkArea() returns without rendering it.
        if (area.width <= 0 || area.height <= 0 || std::max(area.width, area.height) > largestSide)
            m_file.fail(m_element, fmt::format("a sprite's sides must be 1 to {} pixels long", largestSide));
        Drawing drawing{std::move(name), render(area), area.width / 2.0, area.height / 2.0};
        drawing.density = m_density;
        // The pivot is given in the document's units, not from the sprite's corner. At density 2 a
        // box of 10 20 30 40 becomes the area (20, 40, 60, 80), and a pivot of 25 40 becomes (50 -
        // 20, 80 - 40) = (30, 40). Without a mark the centre is used, here the same point.
        if (const auto pivot = m_file.numbers(m_element, "data-pivot", 2)) {
            drawing.pivotX = (*pivot)[0] * m_density - area.x;
            drawing.pivotY = (*pivot)[1] * m_density - area.y;
        }
        drawing.border = borderWithin(area);
        return drawing;
    }

private:
    std::array<double, 4> borderWithin(PixelRect area) const {
        std::array<double, 4> border{};
        if (const auto given = m_file.numbers(m_element, "data-border", 4))
            std::ranges::transform(*given, border.begin(), [this](double side) { return side * m_density; });
        // In an area 60 wide, sides of 10 units at density 2 take 20 + 20 pixels and leave 20 to
        // stretch. No border at all passes, since draw() has made sure that the area is not empty.
        if (std::ranges::min(border) < 0 || border[0] + border[2] >= area.width || border[1] + border[3] >= area.height)
            m_file.fail(m_element, "data-border must leave a middle to stretch");
        return border;
    }

    PixelRect toPixels(RsvgRectangle box) const {
        const auto pixels = [this](double length) { return static_cast<int>(std::lround(length * m_density)); };
        return {pixels(box.x), pixels(box.y), pixels(box.width), pixels(box.height)};
    }

    // What is drawn, and one clear pixel around it so that the edge stays smooth when the sprite turns.
    PixelRect inkArea() const {
        // A view and viewport of the same size keep the scale at 1, so the shapes are measured in
        // SVG units.
        const RsvgRectangle view{0, 0, 1, 1};
        RsvgRectangle shapes{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(open(view).get(), m_id.c_str(), &view, &shapes, nullptr, &error);
        check(error);
        // A blur reaches past the shapes.
        const double margin = 4 + std::max(shapes.width, shapes.height) / 4;
        // Shapes of 40x20 units get a margin of 4 + 10 on each side, so 68x48 units are searched,
        // or 136x96 pixels at density 2.
        const PixelRect searched =
            toPixels({shapes.x - margin, shapes.y - margin, shapes.width + 2 * margin, shapes.height + 2 * margin});
        // Too large for any sprite: returning it makes draw() refuse the element without first
        // allocating a huge canvas.
        if (std::max(searched.width, searched.height) > 2 * largestSide)
            return searched;
        const PixelRect ink = render(searched).inkBounds();
        if (ink.width == 0)
            m_file.fail(m_element, "the sprite draws nothing");
        // The ink was measured from the corner of the searched area, so that corner is added to
        // get back to the document's pixels.
        return {searched.x + ink.x - 1, searched.y + ink.y - 1, ink.width + 2, ink.height + 2};
    }

    // The view is the area in SVG units and the viewport is the same area in pixels, so one unit
    // covers m_density pixels. The area (20, 40, 60, 80) at density 2 is seen through the view 10
    // 20 30 40.
    Canvas render(PixelRect area) const {
        Canvas canvas(area.width, area.height);
        const Handle handle =
            open({area.x / m_density, area.y / m_density, area.width / m_density, area.height / m_density});
        const RsvgRectangle viewport{0, 0, 1.0 * area.width, 1.0 * area.height};
        GError* error = nullptr;
        rsvg_handle_render_layer(handle.get(), canvas.context(), m_id.c_str(), &viewport, &error);
        check(error);
        return canvas;
    }

    // Translucent groups and filters are cut to the view, so each sprite needs a document with a view of its own.
    Handle open(RsvgRectangle view) const {
        // Replaces the view left by the previous call; the document keeps this one until the next.
        // The text is taken after the change, so the handle sees the new view.
        m_file.root().remove_attribute("viewBox");
        m_file.root().append_attribute("viewBox") =
            fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height).c_str();
        const std::string text = m_file.excerpt();
        GError* error = nullptr;
        Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                      g_object_unref);
        check(error);
        return handle;
    }

    // Takes ownership of the error, which may be null. The owner frees it even when fail() leaves
    // by an exception, after the message has been used.
    void check(GError* error) const {
        const std::unique_ptr<GError, void (*)(GError*)> owner(error, g_error_free);
        if (error)
            m_file.fail(m_element, error->message);
    }

    SvgFile& m_file;
    pugi::xml_node m_element;
    pugi::xml_attribute m_lentId;
    std::string m_id;
    double m_density = defaultDensity;
};

// The marked elements of a sheet, or the root of a file that is one sprite.
std::vector<pugi::xml_node> spritesOf(SvgFile& file) {
    std::vector<pugi::xml_node> sprites;
    for (const pugi::xml_node element : file.elements()) {
        // A misspelt mark would otherwise be ignored without notice and leave the sprite with a
        // default.
        for (const pugi::xml_attribute attribute : element.attributes())
            if (const std::string_view name = attribute.name(); name.starts_with("data-") && !knownMarks.contains(name))
                file.fail(element, fmt::format("unknown attribute {}", name));
        if (element.attribute("data-sprite"))
            sprites.push_back(element);
    }
    pugi::xml_node root = file.root();
    root.remove_attribute("width");
    root.remove_attribute("height");
    if (!sprites.empty())
        return sprites;
    // For a file that is one sprite, the view is the sprite's box. It has to be kept under another
    // name because open() overwrites the viewBox. Without either attribute the box is found from
    // the ink.
    if (!root.attribute("data-box"))
        root.attribute("viewBox").set_name("data-box");
    return {root};
}

} // namespace

std::vector<Drawing> drawSprites(const Paths& files, const Path& folder, const Paths& sharedFiles) {
    const std::vector<SvgFile> shared(sharedFiles.begin(), sharedFiles.end());
    std::vector<Drawing> drawings;
    std::set<std::string> names;
    for (const Path& path : files) {
        SvgFile file(path);
        // The sprites are picked before link(), so nothing that it may bring in is searched for
        // marks.
        const auto sprites = spritesOf(file);
        file.link(shared);
        for (const pugi::xml_node element : sprites) {
            // Bow.svg directly in the folder gives "Bow", and its element marked "Whole" gives
            // "Bow/Whole".
            std::string name = path.lexically_relative(folder).replace_extension();
            if (const auto mark = element.attribute("data-sprite"))
                name += fmt::format("/{}", mark.value());
            // The atlas index separates its fields with spaces, so a space in a name would shift
            // them. A trailing slash means that data-sprite was empty.
            if (name.ends_with('/') || name.find_first_of(" \t\n") != name.npos)
                file.fail(element, "a sprite's name must be one word");
            // Names are compared across all files: the mark "Whole" in Bow.svg clashes with a file
            // Bow/Whole.svg.
            if (!names.insert(name).second)
                file.fail(element, fmt::format("there is already a sprite {}", name));
            drawings.push_back(SpritePainter(file, element).draw(name));
        }
    }
    return drawings;
}

} // namespace Bake
