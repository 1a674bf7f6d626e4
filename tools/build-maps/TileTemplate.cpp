/*
 * Turns a map's landscape into the XML text of its tile template. The overloads of spelt write
 * single values and elements, listElement joins a run of them under one tag, and object wraps that
 * in a named component. tileTemplate puts the pieces together: four DecalMap layers, stacked by
 * the sequence in which they are built, then two NavMeshArea objects for walking and flying.
 */
#include "build-maps/TileTemplate.h"

namespace BuildMaps {
namespace {

// Far below everything that a battle puts on the ground.
constexpr int groundOrder = -100;
// A shaking camera looks a little beyond the bounds.
constexpr float groundMargin = 1;
// Backdrops are baked at few pixels a unit (data-density) because they are soft. Those that lie right on the ground
// tile can be drawn once into a picture with it.
constexpr float backdropDensity = 32;

std::string spelt(Vec2 v) {
    return fmt::format("{:.3f} {:.3f}", v.x, v.y);
}

std::string spelt(const Line& line) {
    std::string text;
    // The separator goes before a point, and the first goes without: (0, 0) and (1, 2) give "0.000
    // 0.000, 1.000 2.000".
    for (const Vec2& point : line)
        text += (text.empty() ? "" : ", ") + spelt(point);
    return text;
}

std::string spelt(const DecalMap::Ribbon& ribbon) {
    return fmt::format(R"(<Ribbon sprite="{}" color="{}" edges="{}"/>)", ribbon.sprite->name, ribbon.color.toString(),
                       spelt(ribbon.edges));
}

std::string spelt(const DecalMap::Decal& decal) {
    return fmt::format(R"(<Decal sprite="{}" color="{}" position="{}" scale="{}"/>)", decal.sprite->name,
                       decal.color.toString(), spelt(decal.position), spelt(decal.scale));
}

std::string spelt(const Rect& hole) {
    return fmt::format("<hole>{}</hole>", spelt(cornersOf(hole)));
}

std::string listElement(std::string_view name, const auto& items) {
    std::string text;
    // The item's type picks the overload of spelt. An empty list still gives the element, with
    // nothing between its tags.
    for (const auto& item : items)
        text += spelt(item) + '\n';
    return fmt::format("<{0}>\n{1}</{0}>\n", name, text);
}

int flattened(const Theme& theme, const std::vector<DecalMap::Decal>& stains) {
    if (theme.ground->pixelsPerUnit > backdropDensity)
        return 0;
    // Counting stops at the first sharp stain even if soft ones follow, so the result is the
    // length of an unbroken run from the start: densities 32, 16, 64, 32 give 2. Without a sharp
    // stain it is the whole list.
    const auto sharp = std::ranges::find_if(
        stains, [](const DecalMap::Decal& decal) { return decal.sprite->pixelsPerUnit > backdropDensity; });
    return static_cast<int>(sharp - stains.begin());
}

std::string object(std::string_view name, std::string_view component, std::string_view attributes,
                   std::string_view content) {
    return fmt::format("<Object name=\"{0}\"><{1} {2}>\n{3}</{1}></Object>\n", name, component, attributes, content);
}

} // namespace

std::string tileTemplate(std::string_view name, const Theme& theme, const Landscape& landscape, Rect bounds,
                         Rect field) {
    // Raised by one with each layer built: Ground gets -100, Roads -99, Tufts -98 and Scenery -97.
    // Moving a layer call below changes what covers what.
    int order = groundOrder;
    const auto layer = [&](std::string_view layerName, PropKind kind, std::string attributes, std::string ribbons) {
        return object(layerName, "DecalMap", fmt::format(R"(order="{}" {})", order++, attributes),
                      ribbons + listElement("decals", landscape.decals(kind)));
    };
    const auto outline = [](const Rect& box) { return fmt::format(R"(outline="{}")", spelt(cornersOf(box))); };
    // Only the painted ground gets the margin; the walkable and flying areas keep the exact field
    // and bounds.
    const Rect ground = grown(bounds, groundMargin);

    std::string text = fmt::format("<Object name=\"{}\">\n", name);
    // flattened must count in the same Stain list that layer writes as decals, because its number
    // refers to the first so many of them.
    text +=
        layer("Ground", PropKind::Stain,
              fmt::format(R"(tile="{}" origin="{}" area="{}" flattened="{}")", theme.ground->name, spelt(ground.min),
                          spelt(ground.size()), flattened(theme, landscape.decals(PropKind::Stain))),
              "");
    text += layer("Roads", PropKind::Grit, "", listElement("ribbons", landscape.ribbons(theme.strokes)));
    text += layer("Tufts", PropKind::Tuft, "", "");
    text += layer("Scenery", PropKind::Solid, "", "");
    text += object("Walkable", "NavMeshArea", outline(field), listElement("holes", landscape.blocks()));
    text += object("Sky", "NavMeshArea", outline(bounds) + R"( area="AirUnit")", "");
    return text + "</Object>\n";
}

} // namespace BuildMaps
