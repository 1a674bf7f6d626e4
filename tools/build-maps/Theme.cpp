/*
 * Reads a map theme from XML and checks it once, so that its users can rely on it. The describe
 * methods tie attribute and element names to fields, and load then makes sure that sprites,
 * colours and prop names are there. A theme returned by load therefore has no scatter or yard that
 * names a missing prop.
 */
#include "build-maps/Theme.h"

namespace BuildMaps {

void Prop::describe(Fields<Prop>& f) {
    f("name", &Prop::name)("kind", &Prop::kind)("sprites", &Prop::sprites)("colors", &Prop::colors);
    f("scale", &Prop::scale);
}

void Scatter::describe(Fields<Scatter>& f) {
    f("prop", &Scatter::prop)("zone", &Scatter::zone)("density", &Scatter::density)("clump", &Scatter::clump);
    f("spread", &Scatter::spread)("spacing", &Scatter::spacing)("radius", &Scatter::radius)("pos", &Scatter::pos);
}

void Stroke::describe(Fields<Stroke>& f) {
    f("sprite", &Stroke::sprite)("color", &Stroke::color)("margin", &Stroke::margin)("wobble", &Stroke::wobble);
    f("shift", &Stroke::shift);
}

void Theme::describe(Fields<Theme>& f) {
    f("ground", &Theme::ground)("keepYard", &Theme::keepYard)("blightYard", &Theme::blightYard);
    f("burrow", &Theme::burrow)("strokes", &Theme::strokes)("props", &Theme::props)("scatters", &Theme::scatters);
}

Theme Theme::load(std::string_view name) {
    const XmlNode root = readSource(fmt::format("Map/{}.theme", name));
    auto theme = fromXml<Theme>(root);
    // Run under blame() so that these faults point to the theme, not to the map that uses it.
    root.blame([&] {
        if (!theme.ground || !std::ranges::all_of(theme.strokes, [](const Stroke& s) { return s.sprite != nullptr; }))
            fail("the ground and every stroke need a sprite");
        // Landscape::pick draws from both lists without checking, so neither may be empty, and no
        // entry may be an unset sprite.
        for (const Prop& prop : theme.props)
            if (prop.sprites.empty() || prop.colors.empty() || std::ranges::count(prop.sprites, Asset<Sprite>()) > 0)
                fail("prop \"{}\" needs sprites and colours", prop.name);
        for (const std::string& used : {theme.keepYard, theme.blightYard, theme.burrow})
            theme.prop(used);
        for (const Scatter& scatter : theme.scatters)
            theme.prop(scatter.prop);
    });
    return theme;
}

// Returns a reference into `props`, which holds as long as the theme lives and the list is
// unchanged. Of two props with the same name, the first is found.
const Prop& Theme::prop(std::string_view name) const {
    const auto found = std::ranges::find(props, name, &Prop::name);
    if (found == props.end())
        fail("the theme has no prop \"{}\"", name);
    return *found;
}

XmlNode readSource(const std::string& file) {
    auto text = service<Resources>().readText(file);
    if (!text)
        fail("there is no {}", file);
    // The file name goes along so that faults in the XML can name it.
    return XmlNode::parse(file, std::move(*text));
}

} // namespace BuildMaps
