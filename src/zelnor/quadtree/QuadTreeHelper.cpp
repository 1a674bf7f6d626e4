/*
 * Lays a grid of equal cells over a region and files entities in them by position. initialize
 * builds the tree over the collider's bounds, then setLeafNodes enters its leaves in m_leafNodes,
 * so that a cell is reached without a descent from the root. An entity carries the index of its
 * leaf: updateEntityPosition changes it when the entity enters another cell, and removeEntity
 * finds the leaf through it. Conversions from position to cell need m_rect and m_leafNodeSize,
 * which initialize sets.
 */
#include "zelnor/quadtree/QuadTreeHelper.h"

#include "zelnor/value/MathHelper.h"

namespace Zelnor {
namespace {

// Held to a range far beyond any grid, in which indices and squared offsets still fit an int.
int toCell(float cells) {
    // Two cells are then at most 20,000 apart in each direction, and the sum of both squares is at
    // most 800,000,000, which fits an int.
    constexpr float farthest = 10'000;
    return MathHelper::truncateToInt(std::clamp(cells, -farthest, farthest));
}

// Moves the centre inside and answers whether it already was. In a range of 0 to 100 with a radius
// of 5, 98 becomes 95 and gives false, while 95 just touches the edge and gives true.
bool keepWithin(float& centre, float radius, float min, float max) {
    if (centre - radius < min)
        centre = min + radius;
    else if (centre + radius > max)
        centre = max - radius;
    else
        return true;
    return false;
}

} // namespace

void QuadTreeHelper::DebugSetting::describe(Fields<DebugSetting>& f) {
    f("isShowNode", &DebugSetting::isShowNode)("showNodeLevel", &DebugSetting::showNodeLevel);
    f("nodeColor", &DebugSetting::nodeColor)("isShowLeafIndex", &DebugSetting::isShowLeafIndex);
    f("leaftIndexColor", &DebugSetting::leaftIndexColor)("isShowExistEntityNode", &DebugSetting::isShowExistEntityNode);
}

void QuadTreeHelper::describe(Fields<QuadTreeHelper>& f) {
    f("m_axis", &QuadTreeHelper::m_axis)("m_regionCollider", &QuadTreeHelper::m_regionCollider);
    f("m_leafNodeWidth", &QuadTreeHelper::m_leafNodeWidth)("m_maxLevel", &QuadTreeHelper::m_maxLevel);
    f("m_debugSetting", &QuadTreeHelper::m_debugSetting);
}

void QuadTreeHelper::Dispose() {
    // These are plain pointers into the tree that m_rootNode owns, so they go first.
    m_leafNodes.clear();
    m_rootNode.reset();
}

void QuadTreeHelper::initialize() {
    Dispose();
    Logx::assertTrue(m_leafNodeWidth > 0);
    m_regionCollider->object().setActive(false);
    m_leafNodeHeight = m_leafNodeWidth;

    m_rect = regionRect();
    Logx::trace("quadTree region rect xmin {0}, ymin {1}, xmax {2}, ymax {3}", m_rect.min.x, m_rect.min.y, m_rect.max.x,
                m_rect.max.y);
    // There are as many rows as columns whatever the shape of the region, so 200 by 100 with a
    // width of 10 gives leaves of 20 by 10.
    m_leafNodeSize = m_rect.size() / Vec2(m_leafNodeWidth, m_leafNodeHeight);
    Logx::trace("quadtree node size x {0}, y {1}", m_leafNodeSize.x, m_leafNodeSize.y);

    int counter = 0;
    m_rootNode = std::make_unique<QuadTreeNode>();
    m_rootNode->create(nullptr, m_rect, 0, m_maxLevel, m_leafNodeSize, counter, getTeams(), getEntityTypes());
    // Comes last, as it places each leaf by means of m_rect and m_leafNodeSize.
    setLeafNodes();
}

Rect QuadTreeHelper::regionRect() const {
    const Vec3 centre = m_regionCollider->object().position();
    const Vec3 size = m_regionCollider->size;
    switch (m_axis) {
    case eAxis::XY: return Rect::around(centre, size);
    case eAxis::XZ: return Rect::around({centre.x, centre.z}, {size.x, size.z});
    default: return {};
    }
}

void QuadTreeHelper::setLeafNodes() {
    m_leafNodes.assign(static_cast<std::size_t>(m_leafNodeWidth) * m_leafNodeHeight, nullptr);
    m_rootNode->callLeafs([this](QuadTreeNode* node) {
        QuadTreeNode::Leaf& leaf = node->leaf();
        // The centre lies well away from the borders, so rounding cannot put a leaf in its
        // neighbour's cell.
        leaf.index = posToLeafIndex(node->center(), leaf.row, leaf.col);
        // The first leaf in a cell keeps it. A later one gets no entry, and forEachLeaf passes
        // over it.
        if (getLeafNode(leaf.index)) {
            Logx::error("duplicated index {0}", leaf.index);
        } else if (isInGrid(leaf.row, leaf.col)) {
            m_leafNodes[leaf.index] = node;
            m_leafLevel = node->level();
        }
    });
}

void QuadTreeHelper::updateEntityPosition(IQuadTreeEntity& entity) {
    // A dead entity stays filed where it was until removeEntity takes it out.
    if (entity.isDead())
        return;
    int row, col;
    const int index = posToLeafIndex(entity.position(), row, col);
    // Outside the grid an index can equal that of a cell far away.
    if (index < 0 || (isInGrid(row, col) && index == entity.quadTreeNodeIndex()))
        return;
    // Taken out before the new leaf is known, so an entity that has left the grid ends up in no
    // leaf, with index -1.
    unfile(entity);
    QuadTreeNode* leaf = getLeafNode(row, col);
    if (!leaf)
        return Logx::error("Failed updateLeafNodeIndex(), newLeafNode {0} is null", index);
    entity.setQuadTreeNodeIndex(index);
    leaf->addEntity(entity.uuid(), entity.team(), entity.type());
}

void QuadTreeHelper::removeEntity(IQuadTreeEntity& entity) {
    Logx::assertTrue(entity.uuid() > 0);
    // unfile sets the index to -1, so removing an entity twice fails here.
    Logx::assertTrue(entity.quadTreeNodeIndex() >= 0);
    if (!unfile(entity))
        Logx::error("Failed QuadTreeHelper.removeUuid(), not found node {0}", entity.quadTreeNodeIndex());
}

bool QuadTreeHelper::unfile(IQuadTreeEntity& entity) {
    QuadTreeNode* leaf = getLeafNode(entity.quadTreeNodeIndex());
    if (!leaf)
        return false;
    entity.setQuadTreeNodeIndex(-1);
    // The team and type must still be those it was added under, so an entity has to be unfiled
    // before either changes.
    leaf->removeEntity(entity.uuid(), entity.team(), entity.type());
    return true;
}

void QuadTreeHelper::clearAllNodeDatas() {
    if (m_rootNode)
        m_rootNode->forEach(&QuadTreeNode::clearData);
}

void QuadTreeHelper::posToCoord(Vec2 pos, int& row, int& col) const {
    // With a region from (-50, -50) and leaves of 10 by 10, (12, -31) gives (6.2, 1.9), which is
    // row 1 and column 6. The result can lie outside the grid, which is left to the caller to
    // check.
    const Vec2 cells = (pos - m_rect.min) / m_leafNodeSize;
    row = toCell(cells.y);
    col = toCell(cells.x);
}

int QuadTreeHelper::posToLeafIndex(Vec2 pos) const {
    int row, col;
    return posToLeafIndex(pos, row, col);
}

int QuadTreeHelper::posToLeafIndex(Vec2 pos, int& row, int& col) const {
    posToCoord(pos, row, col);
    return coordToLeafIndex(row, col);
}

void QuadTreeHelper::leafIndexToCoord(int index, int& row, int& col) const {
    row = index % m_leafNodeWidth;
    col = index / m_leafNodeWidth;
}

bool QuadTreeHelper::checkIsInRegion(Vec2& position, float modelRadius) const {
    // Both axes are worked out before they are combined, as a short circuit would leave y
    // uncorrected whenever x was outside.
    const bool isInX = keepWithin(position.x, modelRadius, m_rect.min.x, m_rect.max.x);
    const bool isInY = keepWithin(position.y, modelRadius, m_rect.min.y, m_rect.max.y);
    return isInX && isInY;
}

QuadTreeNode* QuadTreeHelper::getLeafNode(Vec2 pos) const {
    int row, col;
    posToCoord(pos, row, col);
    return getLeafNode(row, col);
}

void QuadTreeHelper::forEachLeaf(const QuadTreeNode::Callback& callback) const {
    if (!m_rootNode)
        return;
    m_rootNode->callLeafs([&](QuadTreeNode* node) {
        if (getLeafNode(node->leaf().index) == node)
            callback(node);
    });
}

void QuadTreeHelper::forEachNode(const QuadTreeNode::Callback& callback) const {
    // Without a tree the callback runs once with null, so it must accept that, whereas forEachLeaf
    // then calls nothing.
    m_rootNode ? m_rootNode->forEach(callback) : callback(nullptr);
}

void QuadTreeHelper::forEachNode(int level, const QuadTreeNode::Callback& callback) const {
    m_rootNode ? m_rootNode->forEach(level, callback) : callback(nullptr);
}

} // namespace Zelnor
