/*
 * Searches the leaves of a QuadTreeHelper for things of one team and of given types. The area
 * searches gather the cells around a position in m_cells and walk through them, while
 * searchClosestEntity begins at the leaf that its source is filed in and falls back to the tree
 * from its root. The closest searches look up each uuid through m_getEntityFunc, so initialize
 * must have set it, and keep their best in a QuadTreeFindClosestResult. The area searches share
 * m_cells, so one must end before the next begins.
 */
#include "zelnor/quadtree/QuadTreeFinder.h"

#include "zelnor/quadtree/QuadTreeHelper.h"
#include "zelnor/value/MathHelper.h"

namespace Zelnor {
namespace {

constexpr int squared(int value) {
    return value * value;
}

} // namespace

void QuadTreeFindClosestResult::setClosestLen(float findClosestLen, std::int64_t findClosestUuid) {
    // A negative length marks an empty result, so that a length of 0, from a thing on the very
    // spot, still counts as a find.
    if (m_closestSqrtLen < 0 || findClosestLen < m_closestSqrtLen) {
        m_closestSqrtLen = findClosestLen;
        m_closestUuid = findClosestUuid;
    }
}

// Works on cells and uuids alone: it looks up no entity, so the answer can hold dead things, and
// things that lie in a touched cell but outside the given size.
std::vector<std::int64_t> QuadTreeFinder::findEntityUuids(int findTeam, const std::vector<int>& findEntities,
                                                          Vec3 position, float halfWidth, float halfHeight,
                                                          bool isClosestSorting, int maxFindCount,
                                                          const OrderedSet<std::int64_t>* exceptionUUids) {
    const Vec2 halfSize(halfWidth, halfHeight);
    const auto& cells = isClosestSorting ? findSortedLeafNodes(findTeam, position, halfSize)
                                         : findLeafNodes(findTeam, position, halfSize);
    m_found.clear();
    for (const SortData& cell : cells)
        for (const int type : findEntities)
            for (const std::int64_t uuid : cell.node->getEntityEnumerator(findTeam, type)) {
                if (exceptionUUids && exceptionUUids->contains(uuid))
                    continue;
                // Excepted uuids never get here, so they do not use up maxFindCount.
                m_found.push_back(uuid);
                // Tested after a push, when the size is at least 1, so a maxFindCount of 0 or less
                // sets no limit.
                if (std::ssize(m_found) == maxFindCount)
                    return m_found;
            }
    return m_found;
}

std::int64_t QuadTreeFinder::findClosestEntityUuid(int findTeam, const std::vector<int>& findEntityTypes, Vec3 position,
                                                   float halfWidth, float halfHeight) {
    QuadTreeFindClosestResult result;
    int checkCount = 0;
    for (const SortData& cell : findSortedLeafNodes(findTeam, position, {halfWidth, halfHeight})) {
        for (const int type : findEntityTypes)
            findClosestEntity(cell.node->getEntityEnumerator(findTeam, type), position, result);
        // The count first exceeds 9 at the tenth cell, so ten cells are looked at before a find
        // can end the search. Without a find it goes on to the last cell.
        if (++checkCount > MAX_AROUND_CHECK_COUNT && !result.isNotFound())
            break;
    }
    // This is 0 when nothing alive was found.
    return result.getFindUuid();
}

void QuadTreeFinder::searchClosestEntity(int searchTeam, const std::vector<int>& searchEntityTypes,
                                         const IQuadTreeEntity& srcEntity, QuadTreeFindClosestResult& result) const {
    if (!m_tree.rootNode())
        fail("the quadtree has not been built");
    // A find in the source's own leaf is taken without a look at the other leaves. The result is
    // not cleared here, so one that already holds a find also keeps the search from going to the
    // root.
    if (const QuadTreeNode* leaf = m_tree.getLeafNode(srcEntity.quadTreeNodeIndex()))
        searchClosestEntityInChild(*leaf, searchTeam, searchEntityTypes, srcEntity, result);
    if (result.isNotFound())
        searchClosestEntityInChild(*m_tree.rootNode(), searchTeam, searchEntityTypes, srcEntity, result);
}

const std::vector<QuadTreeFinder::SortData>& QuadTreeFinder::findLeafNodes(int findTeam, Vec2 position, Vec2 halfSize) {
    int rowC, colC, rowMin, colMin, rowMax, colMax;
    m_tree.posToCoord(position, rowC, colC);
    m_tree.posToCoord(position - halfSize, rowMin, colMin);
    m_tree.posToCoord(position + halfSize, rowMax, colMax);
    const bool isCircle = MathHelper::isEqual(halfSize.x, halfSize.y);
    // The radius is counted in cells. With leaves of 10 by 10 from the origin, a centre at (55,
    // 55) and half sizes of 20, the centre cell is 5, rowMax is 7 and the squared radius is 4.
    // Cell (7, 5) gives 4 and stays, while the corner (7, 7) gives 8 and is left out.
    const int squaredRadius = squared(rowMax - rowC);
    const int lastRow = std::min(rowMax, m_tree.leafNodeHeight() - 1);
    const int lastCol = std::min(colMax, m_tree.leafNodeWidth() - 1);

    m_cells.clear();
    // The bounds are cut to the grid but the centre is not, so an area that lies partly outside
    // still finds the cells it covers.
    for (int row = std::max(rowMin, 0); row <= lastRow; ++row)
        for (int col = std::max(colMin, 0); col <= lastCol; ++col) {
            if (isCircle && squared(row - rowC) + squared(col - colC) > squaredRadius)
                continue;
            const QuadTreeNode* leaf = m_tree.getLeafNode(row, col);
            // Cells without the team are dropped here, so they do not count towards
            // MAX_AROUND_CHECK_COUNT.
            if (leaf && leaf->getEntityTotalCount(findTeam) > 0)
                m_cells.push_back({std::abs(rowC - row + colC - col), static_cast<int>(m_cells.size()), leaf});
        }
    return m_cells;
}

const std::vector<QuadTreeFinder::SortData>& QuadTreeFinder::findSortedLeafNodes(int findTeam, Vec2 position,
                                                                                 Vec2 halfSize) {
    findLeafNodes(findTeam, position, halfSize);
    std::ranges::sort(m_cells, {}, [](const SortData& cell) { return std::pair(cell.weight, cell.order); });
    return m_cells;
}

void QuadTreeFinder::findClosestEntity(UuidSpan uuids, Vec3 position, QuadTreeFindClosestResult& result) const {
    // A uuid that is no longer known gives null, which isDead treats as dead, so the entity can be
    // used without another check.
    for (const std::int64_t uuid : uuids)
        if (const IQuadTreeEntity* entity = m_getEntityFunc(uuid); !isDead(entity)) {
            const Vec3 offset = entity->position() - position;
            result.setClosestLen(glm::dot(offset, offset), uuid);
        }
}

void QuadTreeFinder::searchClosestEntityInChild(const QuadTreeNode& node, int searchTeam,
                                                const std::vector<int>& searchEntityTypes,
                                                const IQuadTreeEntity& srcEntity,
                                                QuadTreeFindClosestResult& result) const {
    // Prunes a whole branch at once, which relies on the count of a node covering the leaves
    // beneath it.
    if (node.getEntityTotalCount(searchTeam) <= 0)
        return;
    if (node.isLeaf())
        for (const int type : searchEntityTypes)
            searchClosestEntity(node.getEntityEnumerator(searchTeam, type), srcEntity, result);
    for (int i = 0; i < node.childCount(); ++i)
        searchClosestEntityInChild(node.getChild(i), searchTeam, searchEntityTypes, srcEntity, result);
}

void QuadTreeFinder::searchClosestEntity(UuidSpan uuids, const IQuadTreeEntity& srcEntity,
                                         QuadTreeFindClosestResult& result) const {
    for (const std::int64_t uuid : uuids) {
        const IQuadTreeEntity* entity = m_getEntityFunc(uuid);
        // isDead has to come first, as it is also the null check for the calls after it. The
        // source is filed in the tree like the others and would otherwise find itself at length 0.
        if (isDead(entity) || uuid == srcEntity.uuid() || entity->isMaxTargeted())
            continue;
        // Measured in two dimensions, where findClosestEntity uses three.
        const Vec2 offset = entity->position() - srcEntity.position();
        result.setClosestLen(glm::dot(offset, offset), uuid);
    }
}

} // namespace Zelnor
