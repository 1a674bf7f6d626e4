/*
 * Turns the XML source of a map into the game's map data and the tile template that draws it. The
 * builder reads theme, sizes and seed, then walks the child elements kind by kind: roads, castles,
 * then sites, towers, zones, obstacles and props, with the theme's own scatters last. Each step
 * writes points into the map data, reserves room in the landscape, or both, and later steps are
 * checked against that room. Any fault is thrown, which abandons the whole map.
 */
#include "build-maps/MapBuilder.h"

#include "build-maps/TileTemplate.h"

namespace BuildMaps {
namespace {

using Zelnor::SVector2;
using Zelnor::SVector3;

// Ids count up from here within each kind, and the starts are 100 apart, so a kind has room for
// 100 points before it meets the next one's ids. Castles, spawn points and way points take theirs
// from RoadNetwork.
constexpr int firstSiteId = 201;
constexpr int firstMonsterTowerId = 301;
constexpr int firstHealingZoneId = 401;
constexpr int firstObstacleId = 501;

// The room that each takes around its foot.
const Rect castleRoom{{-2.2f, -1}, {2.2f, 3.6f}};
// Boxes are relative to the foot and reach further up than down, as a tower's picture rises above
// the point where it stands.
const Rect towerRoom{{-1.1f, -0.8f}, {1.1f, 2}};
const Rect clearingRoom{{-2.2f, -1.8f}, {2.2f, 1.8f}};
constexpr float towerFoot = 0.7f;

template <class T>
T attribute(const XmlNode& node, std::string_view name) {
    return parseValue<T>(node.require(name));
}

// The fallback covers just a missing attribute. One that is present is still parsed.
template <class T>
T attribute(const XmlNode& node, std::string_view name, T otherwise) {
    return node.find(name) ? attribute<T>(node, name) : otherwise;
}

template <class P>
P& append(Game::PointList<P>& list, int firstId, Vec2 position) {
    P& point = *list.emplace_back(std::make_shared<P>());
    // The point is already in the list here, hence the -1: the third site gets 201 + 3 - 1 = 203.
    point.id = firstId + static_cast<int>(list.size()) - 1;
    point.p = SVector2(position);
    return point;
}

class MapBuilder {
public:
    explicit MapBuilder(const XmlNode& root)
        : m_root(root), m_theme(Theme::load(root.require("theme"))),
          m_bounds(Rect::around({}, attribute<Vec2>(root, "size"))),
          m_field(Rect::around({}, attribute<Vec2>(root, "field"))),
          m_landscape(m_roads, m_bounds, m_field, attribute<int>(root, "seed")) {
        // An attribute outside this list is refused, so that a misspelt one does not go unnoticed.
        root.allowOnly({"theme", "size", "field", "seed"});
    }

    BuiltMap build(const std::string& name) {
        using Step = void (MapBuilder::*)(const XmlNode&);
        // Each kind keeps clear of those before it, whatever their order in the source.
        const std::pair<std::string_view, Step> steps[] = {{"Sites", &MapBuilder::addSites},
                                                           {"MonsterTowers", &MapBuilder::addMonsterTowers},
                                                           {"HealingZone", &MapBuilder::addHealingZone},
                                                           {"Obstacle", &MapBuilder::addObstacle},
                                                           {"Place", &MapBuilder::addPlaced},
                                                           {"Row", &MapBuilder::addRow},
                                                           {"Scatter", &MapBuilder::addScatter}};
        // Names are checked up front, because forEach passes over elements that it is not looking
        // for.
        for (const XmlNode& node : m_root.children())
            if (node.name() != "Road" && std::ranges::none_of(steps, [&](auto& s) { return s.first == node.name(); }))
                node.fail(fmt::format("a map has no <{}>", node.name()));

        // Roads are taken in source order, and the first becomes the main road. They stand apart
        // from the table of steps because addCastles needs the ends of that road before any step
        // runs.
        forEach("Road", &MapBuilder::addRoad);
        addCastles();
        for (const auto& [element, step] : steps)
            forEach(element, step);
        for (const Scatter& scatter : m_theme.scatters)
            m_landscape.scatter(m_theme.prop(scatter.prop), scatter);

        m_roads.writeTo(m_map);
        m_map.m_tileData.name = name;
        m_map.m_mapBoundaryData.size = Vec3(m_bounds.size(), 0);
        return {toJson(m_map), tileTemplate(name, m_theme, m_landscape, m_bounds, m_field)};
    }

private:
    // Runs the step on each child of that name, inside blame() so that a fault is tied to the
    // element it came from.
    void forEach(std::string_view element, void (MapBuilder::*step)(const XmlNode&)) {
        for (const XmlNode& node : m_root.children())
            if (node.name() == element)
                node.blame([&] { (this->*step)(node); });
    }

    Game::MapPointData& points() { return m_map.m_mapPointData; }
    const Prop& propOf(const XmlNode& node) const { return m_theme.prop(node.require("prop")); }
    void reserve(const Rect& room, Vec2 foot) { m_landscape.reserve({foot + room.min, foot + room.max}); }

    // For roads, sites and monster towers, which have to lie on the field. Placed props and rows
    // read their points directly and may stand outside it.
    Line pointsOnField(const XmlNode& node) const {
        node.allowOnly({"points"});
        auto line = attribute<Line>(node, "points");
        for (const Vec2& point : line)
            if (!m_field.contains(point))
                fail("{} {} is outside the field", point.x, point.y);
        return line;
    }

    void addRoad(const XmlNode& node) { m_roads.add(pointsOnField(node)); }

    void addCastles() {
        // nest() and keep() read the first curve, so there must be one.
        if (m_roads.isEmpty())
            fail("a map needs a road");
        reserve(castleRoom, m_roads.keep());
        reserve(castleRoom, m_roads.nest());
        m_landscape.place(m_theme.prop(m_theme.keepYard), m_roads.keep(), 1);
        addBlight(m_roads.nest(), 5.5f);
        // Burrows and yards use place() rather than placeChecked(), since they lie on a road,
        // where the check would refuse a solid. Passing false keeps walkers from being sent around
        // a burrow that sits on their own way.
        for (const Vec2& burrow : m_roads.burrows()) {
            addBlight(burrow, 3);
            reserve(clearingRoom, burrow);
            m_landscape.place(m_theme.prop(m_theme.burrow), burrow, 1, false);
        }
        // The intro ends on the keep, with as much of the field in view as fits. The keep sits a little below the
        // middle of the view, so that its health bar clears the controls along the top on every map.
        points().cameraPoint = {m_roads.keep().x + 7, m_roads.keep().y + 0.8f};
    }

    // The radius serves twice: as the reach of the blighted zone and as the scale of the yard's
    // picture.
    void addBlight(Vec2 centre, float radius) {
        m_landscape.blight(centre, radius);
        m_landscape.place(m_theme.prop(m_theme.blightYard), centre, radius);
    }

    void addTower(Game::PointList<Game::TowerPointData>& list, int firstId, Vec2 foot) {
        // The foot must be at least 1.1 + 0.7 = 1.8 from the centre line. Towers are not compared
        // with each other here.
        if (m_roads.distanceTo(foot) < RoadNetwork::width / 2 + towerFoot)
            fail("the tower at {} {} stands on the road", foot.x, foot.y);
        append(list, firstId, foot);
        reserve(towerRoom, foot);
    }

    void addSites(const XmlNode& node) {
        for (const Vec2& foot : pointsOnField(node))
            addTower(points().towerPointDatas, firstSiteId, foot);
    }

    void addMonsterTowers(const XmlNode& node) {
        for (const Vec2& foot : pointsOnField(node)) {
            addTower(points().monsterTowerPointDatas, firstMonsterTowerId, foot);
            addBlight(foot, 2);
        }
    }

    void addHealingZone(const XmlNode& node) {
        node.allowOnly({"pos", "row"});
        const auto centre = attribute<Vec2>(node, "pos");
        append(points().healingZonePointDatas, firstHealingZoneId, centre).healingZoneRowId =
            attribute<int>(node, "row");
        reserve(clearingRoom, centre);
    }

    // The body depends on the sprite and scale drawn at random, so the prop is placed first and
    // tested afterwards. place() adds nothing to the reserved boxes, so a prop does not collide
    // with itself.
    Rect placeChecked(const Prop& prop, Vec2 foot, float scale, bool isBlocking) {
        Rect body = m_landscape.place(prop, foot, scale, isBlocking);
        if (prop.kind == PropKind::Solid && !m_landscape.hasRoom(body))
            fail("the {} at {:.1f} {:.1f} is in the way of a road, a site or an obstacle", prop.name, foot.x, foot.y);
        return body;
    }

    void addObstacle(const XmlNode& node) {
        node.allowOnly({"prop", "pos", "scale"});
        const auto foot = attribute<Vec2>(node, "pos");
        // Not blocking, because the obstacle is written to the map data as a point of its own with
        // its box.
        const Rect body = placeChecked(propOf(node), foot, attribute(node, "scale", 1.f), false);
        Game::ObstaclePointData& obstacle = append(points().obstaclePointDatas, firstObstacleId, foot);
        // The box is stored relative to the foot: for a foot at (3, 2) and a body from (2.5, 2) to
        // (3.5, 4), the centre offset is (0, 1) and the size (1, 2).
        obstacle.c = SVector3(Vec3(body.centre() - foot, 0));
        obstacle.s = SVector3(Vec3(body.size(), 1));
        // Has to follow placeChecked, or the obstacle would overlap its own reservation and be
        // refused.
        m_landscape.reserve(body);
    }

    void addPlaced(const XmlNode& node) {
        node.allowOnly({"prop", "points", "scale"});
        for (const Vec2& foot : attribute<Line>(node, "points"))
            placeChecked(propOf(node), foot, attribute(node, "scale", 1.f), true);
    }

    void addRow(const XmlNode& node) {
        node.allowOnly({"prop", "points", "step"});
        const auto line = attribute<Line>(node, "points");
        const auto step = attribute(node, "step", 1.f);
        // A step of 0 would have resampled divide the length by 0 and cut the row into endless
        // pieces.
        if (line.size() < 2 || step <= 0)
            fail("a row needs two points and a step above 0");
        // Props stand at both ends and at even distances between, so the real spacing is the step
        // rounded to fit the length.
        for (const Vec2& foot : resampled(curveThrough(line), step))
            placeChecked(propOf(node), foot, 1, true);
    }

    void addScatter(const XmlNode& node) { m_landscape.scatter(propOf(node), fromXml<Scatter>(node)); }

    XmlNode m_root;
    Theme m_theme;
    Rect m_bounds;
    Rect m_field;
    RoadNetwork m_roads;
    // Declared after the roads, the bounds and the field because it is built from them. It keeps a
    // reference to m_roads, so a copied or moved builder would still point at the old one's roads.
    Landscape m_landscape;
    Game::MapData m_map;
};

} // namespace

BuiltMap buildMap(const std::string& name, const XmlNode& source) {
    // The outer blame() covers faults that belong to no single child, such as a map without a
    // road.
    return source.blame([&] { return MapBuilder(source).build(name); });
}

} // namespace BuildMaps
