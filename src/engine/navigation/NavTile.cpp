/*
 * Makes the navigation data of one square tile from flat polygons. The tile's grid, widened by a
 * border, is filled row by row: ground opens cells, then obstacles close them. Recast shrinks the
 * open cells by the clearance, groups them into regions and traces these into polygons, which
 * Detour packs into bytes. The order matters, as each stage reads what the one before left in the
 * grid.
 */
#include "engine/navigation/NavTile.h"

#include "engine/core/Error.h"
#include "engine/core/Owned.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>

namespace Engine::NavTile {
namespace {

// In cells. The world is flat, so the heights only have to satisfy Recast.
constexpr int headroom = 3;
constexpr int step = 1;
// A traced contour may stray this far from the cells' edges. Being over one cell, it lets the
// stair steps of a slanted edge straighten out.
constexpr float outlineError = 1.1f;
// Smaller regions are merged into a neighbour where possible. 400 cells are 20 by 20, or 2 by 2
// units of the world.
constexpr int smallestSeparateRegion = 400;

int clearanceCells(float clearance) {
    return static_cast<int>(std::lround(clearance / cellSize));
}

// Must exceed the clearance: erosion also eats inwards from the grid's edge, and that loss has to
// stay inside the border. A clearance of 0.2 is 2 cells and gives a border of 5.
int borderCells(float clearance) {
    return clearanceCells(clearance) + 3;
}

void require(bool hasWorked) {
    if (!hasWorked)
        fail("cannot build the navigation mesh");
}

// One line of cells, each judged by its centre. Filling these takes the place of triangulating the polygons.
class CellRow {
public:
    CellRow(Vec2 firstCentre, int length) : m_firstCentre(firstCentre), m_isOpen(length) {}

    bool isOpen(int cell) const { return m_isOpen[cell]; }

    void add(const NavPolygon& polygon) {
        // A hole puts back what the row held before this polygon, so it never cuts into ground
        // that an earlier polygon opened.
        const std::vector<bool> before = m_isOpen;
        paint(polygon.outline, [](int) { return true; });
        for (const NavOutline& hole : polygon.holes)
            paint(hole, [&](int cell) { return before[cell]; });
    }

    void carve(const NavOutline& outline) {
        paint(outline, [](int) { return false; });
    }

private:
    // Even-odd filling: the row's line crosses a closed outline an even number of times, and the
    // cells between the first and second crossing, the third and fourth and so on lie inside.
    void paint(const NavOutline& outline, auto valueOf) {
        const float y = m_firstCentre.y;
        std::vector<int> crossings;
        for (std::size_t index = 0; index < outline.size(); ++index) {
            const Vec2& a = outline[index];
            const Vec2& b = outline[(index + 1) % outline.size()];
            // Only one end counts as on the line, so a corner shared by two edges is not counted
            // twice, and a level edge is passed over before its zero height could divide.
            if ((a.y <= y) != (b.y <= y))
                crossings.push_back(firstCellAfter(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y)));
        }
        std::ranges::sort(crossings);
        for (std::size_t index = 0; index + 1 < crossings.size(); index += 2)
            for (int cell = crossings[index]; cell < crossings[index + 1]; ++cell)
                m_isOpen[cell] = valueOf(cell);
    }

    // The first cell whose centre is at or beyond x. With the first centre at 0.05, x = 0.2 gives
    // 1.5 and so cell 2, centred at 0.25. Clamping to the row keeps crossings outside it in their
    // pairs, and comes before the cast, which a huge value would overflow.
    int firstCellAfter(float x) const {
        const float cell = std::ceil((x - m_firstCentre.x) / cellSize);
        return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(m_isOpen.size()))) : 0;
    }

    Vec2 m_firstCentre;
    std::vector<bool> m_isOpen;
};

void rasterize(rcContext& context, rcHeightfield& field, const std::vector<NavPolygon>& ground,
               const std::vector<NavOutline>& obstacles) {
    for (int y = 0; y < field.height; ++y) {
        CellRow row(Vec2(field.bmin[0], field.bmin[2]) + (Vec2(0, y) + 0.5f) * cellSize, field.width);
        for (const NavPolygon& polygon : ground)
            row.add(polygon);
        // After all the ground, or a later polygon would open the carved cells again.
        for (const NavOutline& obstacle : obstacles)
            row.carve(obstacle);
        for (int x = 0; x < field.width; ++x)
            if (row.isOpen(x))
                require(rcAddSpan(&context, field, x, y, 0, 1, RC_WALKABLE_AREA, step));
    }
}

void polygonize(rcContext& context, rcHeightfield& field, float clearance, rcPolyMesh& mesh) {
    const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> cells(rcAllocCompactHeightfield());
    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    require(rcBuildCompactHeightfield(&context, headroom, step, field, *cells));
    require(rcErodeWalkableArea(&context, clearanceCells(clearance), *cells));
    // Border cells join no walkable region, so the polygons end at the tile's own square. The 0
    // means that no region is dropped for being small.
    require(rcBuildRegionsMonotone(&context, *cells, borderCells(clearance), 0, smallestSeparateRegion));
    require(rcBuildContours(&context, *cells, outlineError, 0, *contours));
    // Without contours the mesh keeps its zero polygons, which build turns into an empty result.
    if (contours->nconts > 0)
        require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, mesh));
}

std::vector<unsigned char> toDetour(const rcPolyMesh& mesh, IVec2 index) {
    // Detour's default filter passes over polygons that have no flag.
    const std::vector<unsigned short> flags(mesh.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = flags.data();
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.tileX = index.x;
    params.tileY = index.y;
    // Recast has already taken the border off these bounds, so they span the tile's own square.
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.walkableHeight = headroom * cellSize;
    params.walkableClimb = step * cellSize;
    params.cs = params.ch = cellSize;
    unsigned char* data = nullptr;
    int size = 0;
    require(dtCreateNavMeshData(&params, &data, &size));
    // Detour allocated the bytes, so dtFree must release them; the returned vector is a copy made
    // before that.
    const Owned<unsigned char, dtFree> owner(data);
    return {data, data + size};
}

} // namespace

float margin(float clearance) {
    return static_cast<float>(borderCells(clearance)) * cellSize;
}

std::vector<unsigned char> build(Vec2 origin, IVec2 index, const std::vector<NavPolygon>& ground,
                                 const std::vector<NavOutline>& obstacles, float clearance) {
    // With a clearance of 0.2, tile 1 from origin 0 starts at 6.4 - 0.5 = 5.9 and ends at 13.3,
    // which is 74 cells: 64 and two borders of 5.
    const Vec2 min = origin + Vec2(index) * side - margin(clearance);
    const Vec2 max = min + side + 2 * margin(clearance);
    // The floor is one cell below zero, so the tops of the one-cell spans lie at height zero.
    const float low[] = {min.x, -cellSize, min.y};
    const float high[] = {max.x, cellSize, max.y};
    const int cells = cellsPerSide + 2 * borderCells(clearance);

    rcContext context(false);
    const Owned<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
    require(rcCreateHeightfield(&context, *field, cells, cells, low, high, cellSize, cellSize));
    rasterize(context, *field, ground, obstacles);
    const Owned<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
    polygonize(context, *field, clearance, *mesh);
    return mesh->npolys > 0 ? toDetour(*mesh, index) : std::vector<unsigned char>();
}

} // namespace Engine::NavTile
