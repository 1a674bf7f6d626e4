/*
 * Builds a tree of rectangles from the top down and files uuids in its leaves. create splits a
 * rectangle into four until the level or size limit makes it a leaf. Adding or removing on a leaf
 * updates the team's set, the set shared by all teams and then the team's count in each node up to
 * the root. A count above zero therefore tells that something is filed below, without a walk
 * through the subtree.
 */
#include "zelnor/quadtree/QuadTreeNode.h"

#include "zelnor/quadtree/QuadTreeHelper.h"

namespace Zelnor {

bool QuadTreeNode::isValidChildSize(Vec2 childSize, Vec2 minSize) {
    // A region without area would be halved for ever.
    if (!(minSize.x > 0 && minSize.y > 0))
        return false;
    // The last halving gives the minimum exactly, but for the rounding of the corners.
    const Vec2 smallest = minSize * 0.999f;
    // One side that is large enough will do. With a minimum of 1 x 1, a side of 2 may be halved,
    // as 1 >= 0.999, but a side of 1 may not, as 0.5 < 0.999.
    return childSize.x >= smallest.x || childSize.y >= smallest.y;
}

void QuadTreeNode::create(QuadTreeNode* parent, Rect rect, int level, int maxLevel, Vec2 minSize, int& counter,
                          const std::vector<int>& teams, const std::vector<int>& entityTypes) {
    m_uuid = ++counter;
    m_parent = parent;
    m_rect = rect;
    m_level = level;
    // Inner nodes need the teams too, because modifyEntityTotalCount skips a node that lacks the
    // team.
    for (const int team : teams)
        m_entityTeamDatas.insert(team, {});

    if (!isValidChildLevel(level + 1, maxLevel) || !isValidChildSize(rect.size() * 0.5f, minSize))
        return setLeaf(entityTypes);
    // Each child keeps a raw pointer to this node, so a node must stay at its address once it has
    // children.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0.5f, 0), Vec2(0, 0.5f), Vec2(0.5f, 0.5f)})
        m_childs.emplace_back(std::make_unique<QuadTreeNode>())
            ->create(this, {rect.at(corner), rect.at(corner + 0.5f)}, level + 1, maxLevel, minSize, counter, teams,
                     entityTypes);
}

void QuadTreeNode::setLeaf(const std::vector<int>& entityTypes) {
    m_leaf = Leaf();
    for (auto& [team, data] : m_entityTeamDatas)
        data.initialize(entityTypes);
    m_leafEntityTypes.initialize(entityTypes);
}

void QuadTreeNode::Dispose() {
    m_childs.clear();
    m_entityTeamDatas.clear();
}

// The count moves by one for each call that finds the team, so pair each add with one remove of
// the same team and type. The throw comes before anything is changed.
void QuadTreeNode::addEntity(std::int64_t uuid, int team, int entityType) {
    if (!isLeaf())
        return;
    QuadTreeNodeEntityData* data = m_entityTeamDatas.find(team);
    if (!data)
        throw std::out_of_range(formatText("Failed addEntity, team {0},  uuid {1} is not found", team, uuid));
    data->entityTypes().add(uuid, entityType);
    m_leafEntityTypes.add(uuid, entityType);
    modifyEntityTotalCount(team, 1);
}

void QuadTreeNode::removeEntity(std::int64_t uuid, int team, int entityType) {
    if (!isLeaf())
        return;
    QuadTreeNodeEntityData* data = m_entityTeamDatas.find(team);
    if (!data)
        return Logx::error("Failed removeEntity, {0} team,  {1} is not found", team, uuid);
    data->entityTypes().remove(uuid, entityType);
    m_leafEntityTypes.remove(uuid, entityType);
    modifyEntityTotalCount(team, -1);
}

void QuadTreeNode::modifyEntityTotalCount(int team, int modifyCount) {
    for (QuadTreeNode* node = this; node; node = node->m_parent)
        if (QuadTreeNodeEntityData* data = node->m_entityTeamDatas.find(team))
            data->setTotalEntityCount(std::max(data->totalEntityCount() + modifyCount, 0));
}

// Parents keep their counts, so the nodes of a tree have to be cleared together.
void QuadTreeNode::clearData() {
    for (auto& [team, data] : m_entityTeamDatas)
        data.clearData();
    m_leafEntityTypes.clearData();
}

void QuadTreeNode::forEach(const Callback& callback) {
    callback(this);
    for (const auto& child : m_childs)
        child->forEach(callback);
}

void QuadTreeNode::forEach(int level, const Callback& callback) {
    // Levels grow by one with each step down, so nothing below a match can match.
    if (m_level == level)
        return callback(this);
    for (const auto& child : m_childs)
        child->forEach(level, callback);
}

void QuadTreeNode::callLeafs(const Callback& callback) {
    forEach([&](QuadTreeNode* node) {
        if (node->isLeaf())
            callback(node);
    });
}

bool QuadTreeNode::isExistEntity() const {
    return std::ranges::any_of(m_entityTeamDatas, [](const auto& team) { return team.second.totalEntityCount() > 0; });
}

// Inner nodes hold no types and add 0. Pass a count of 0 to get the plain total.
void QuadTreeNode::getEntityCountInChild(int team, int entityType, int& count) const {
    count += getEntityCount(team, entityType);
    for (const auto& child : m_childs)
        child->getEntityCountInChild(team, entityType, count);
}

int QuadTreeNode::getEntityCount(int team, int entityType) const {
    return static_cast<int>(getEntityEnumerator(team, entityType).size());
}

int QuadTreeNode::getEntityCount(int type, const std::function<bool(const IQuadTreeEntity&)>& condition) const {
    return static_cast<int>(std::ranges::count_if(getTotalEntityEnumerator(type), [&](std::int64_t uuid) {
        const IQuadTreeEntity* entity = QuadTreeHelper::instance()->getEntity(uuid);
        // isDead has to come first, since the condition gets the entity by reference.
        return !QuadTreeFinder::isDead(entity) && condition(*entity);
    }));
}

} // namespace Zelnor
