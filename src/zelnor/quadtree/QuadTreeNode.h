#pragma once

#include "zelnor/quadtree/IQuadTreeEntity.h"
#include "zelnor/quadtree/QuadTreeNodeEntityData.h"

#include <functional>
#include <memory>
#include <optional>

namespace Zelnor {

// A rectangle of the quadtree. Leaves hold the uuids; every node counts, by team, what is filed below it.
class QuadTreeNode final {
public:
    // Its cell in the grid of leaves.
    struct Leaf {
        int index = 0;
        int row = 0;
        int col = 0;
    };
    using Callback = std::function<void(QuadTreeNode*)>;

    static bool isValidChildLevel(int childLevel, int maxLevel) { return maxLevel <= 0 || childLevel < maxLevel; }
    static bool isValidChildSize(Vec2 childSize, Vec2 minSize);

    // Builds the whole subtree, numbering its nodes from `counter` + 1 on.
    void create(QuadTreeNode* parent, Rect rect, int level, int maxLevel, Vec2 minSize, int& counter,
                const std::vector<int>& teams, const std::vector<int>& entityTypes);
    void Dispose();

    int uuid() const { return m_uuid; }
    const Rect& rect() const { return m_rect; }
    Vec2 center() const { return m_rect.centre(); }
    int level() const { return m_level; }
    QuadTreeNode* parent() const { return m_parent; }
    bool isLeaf() const { return m_leaf.has_value(); }
    // Throws on an inner node.
    Leaf& leaf() { return m_leaf.value(); }
    const Leaf& leaf() const { return m_leaf.value(); }
    int childCount() const { return static_cast<int>(m_childs.size()); }
    // Lower left, lower right, upper left, upper right.
    QuadTreeNode& getChild(int childIndex) const { return *m_childs.at(childIndex); }

    // Both are ignored on an inner node. Adding throws std::out_of_range for a team the tree was not built with.
    void addEntity(std::int64_t uuid, int team, int entityType);
    void removeEntity(std::int64_t uuid, int team, int entityType);
    // From here up to the root.
    void modifyEntityTotalCount(int team, int modifyCount);
    void clearData();

    // Parents before their children.
    void forEach(const Callback& callback);
    void forEach(int level, const Callback& callback);
    void callLeafs(const Callback& callback);

    const QuadTreeNodeEntityData* getEntityTeamData(int team) const { return m_entityTeamDatas.find(team); }
    int getEntityTotalCount(int team) const {
        const QuadTreeNodeEntityData* data = getEntityTeamData(team);
        return data ? data->totalEntityCount() : 0;
    }
    bool isExistEntity() const;
    // Adds those of the whole subtree to `count`.
    void getEntityCountInChild(int team, int entityType, int& count) const;

    // Of this node alone, so nothing on an inner one.
    UuidSpan getEntityEnumerator(int team, int entityType) const {
        const QuadTreeNodeEntityData* data = getEntityTeamData(team);
        return data ? data->entityTypes().getEnumerator(entityType) : UuidSpan();
    }
    UuidSpan getTotalEntityEnumerator(int type) const { return m_leafEntityTypes.getEnumerator(type); }
    int getEntityCount(int team, int entityType) const;
    int getEntityCount(int type) const { return m_leafEntityTypes.getCount(type); }
    // Of the living that QuadTreeHelper::getEntity knows.
    int getEntityCount(int type, const std::function<bool(const IQuadTreeEntity&)>& condition) const;

private:
    void setLeaf(const std::vector<int>& entityTypes);

    // First, because a search reads nothing else of most leaves.
    OrderedMap<int, QuadTreeNodeEntityData> m_entityTeamDatas;
    QuadTreeNodeEntityTypes m_leafEntityTypes;
    int m_uuid = 0;
    Rect m_rect;
    int m_level = 0;
    QuadTreeNode* m_parent = nullptr;
    std::vector<std::unique_ptr<QuadTreeNode>> m_childs;
    std::optional<Leaf> m_leaf;
};

} // namespace Zelnor
