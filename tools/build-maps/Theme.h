#pragma once

#include "build-maps/Geometry.h"
#include "engine/render/Sprite.h"
#include "zelnor/value/Ranges.h"

// What a chapter's maps are drawn with. The elements and attributes are described in docs/maps.md.
namespace BuildMaps {

NAMED_ENUM(PropKind, Stain, Grit, Tuft, Solid);
NAMED_ENUM(Zone, Anywhere, Healthy, Field, Woods, Verge, Road, Blight);

// A kind of scenery; each copy takes one of its sprites and colours.
struct Prop {
    static void describe(Fields<Prop>& f);

    std::string name;
    PropKind kind = PropKind::Solid;
    std::vector<Asset<Sprite>> sprites;
    std::vector<Color> colors{Color()};
    Zelnor::fMinMax scale{1, 1};
};

// Copies of a prop at random places.
struct Scatter {
    static void describe(Fields<Scatter>& f);

    std::string prop;
    Zone zone = Zone::Healthy;
    // Tries for each 100 square units; those that find no room are dropped.
    float density = 1;
    int clump = 1;
    float spread = 1;
    // The least distance between the feet of this and another solid.
    float spacing = 1.2f;
    // The whole map without one.
    float radius = 0;
    Vec2 pos;
};

// One coat of paint along every road.
struct Stroke {
    static void describe(Fields<Stroke>& f);

    Asset<Sprite> sprite;
    Color color;
    // Beyond the road's edge; negative inside it.
    float margin = 0;
    float wobble = 0;
    Vec2 shift;
};

struct Theme {
    static void describe(Fields<Theme>& f);
    static Theme load(std::string_view name);

    // Throws when there is none.
    const Prop& prop(std::string_view name) const;

    Asset<Sprite> ground;
    // The props under the castles and monster towers, and at the start of a side road.
    std::string keepYard;
    std::string blightYard;
    std::string burrow;
    std::vector<Stroke> strokes;
    std::vector<Prop> props;
    std::vector<Scatter> scatters;
};

// The root element of a source file. Throws when there is no such file.
XmlNode readSource(const std::string& file);

} // namespace BuildMaps
