#pragma once

#include "zelnor/quadtree/QuadTreeNode.h"

namespace Zelnor {

class QuadTreeHelper;

// The running best of a search for the closest thing.
class QuadTreeFindClosestResult {
public:
    bool isNotFound() const { return m_closestUuid == 0; }
    std::int64_t getFindUuid() const { return m_closestUuid; }
    // Takes the pair when it is the first or strictly closer. The length is squared.
    void setClosestLen(float findClosestLen, std::int64_t findClosestUuid);
    void clear() { *this = {}; }

private:
    std::int64_t m_closestUuid = 0;
    float m_closestSqrtLen = -1;
};

// The searches of a QuadTreeHelper, which describes them.
class QuadTreeFinder {
public:
    // Null for a uuid it does not know. It must neither search nor change the tree.
    using GetEntityFunc = std::function<IQuadTreeEntity*(std::int64_t uuid)>;

    static constexpr int MAX_AROUND_CHECK_COUNT = 9;

    static bool isDead(const IQuadTreeEntity* entity) { return !entity || entity->isDead(); }

    explicit QuadTreeFinder(const QuadTreeHelper& tree) : m_tree(tree) {}

    void initialize(GetEntityFunc getEntityFunc) { m_getEntityFunc = std::move(getEntityFunc); }

    std::vector<std::int64_t> findEntityUuids(int findTeam, const std::vector<int>& findEntities, Vec3 position,
                                              float halfWidth, float halfHeight, bool isClosestSorting,
                                              int maxFindCount, const OrderedSet<std::int64_t>* exceptionUUids);
    std::int64_t findClosestEntityUuid(int findTeam, const std::vector<int>& findEntityTypes, Vec3 position,
                                       float halfWidth, float halfHeight);
    void searchClosestEntity(int searchTeam, const std::vector<int>& searchEntityTypes,
                             const IQuadTreeEntity& srcEntity, QuadTreeFindClosestResult& result) const;

private:
    struct SortData {
        int weight;
        // Its place row by row, which settles equal weights without the buffer that a stable sort allocates.
        int order;
        const QuadTreeNode* node;
    };

    // Both answer m_cells, which the next search overwrites.
    const std::vector<SortData>& findLeafNodes(int findTeam, Vec2 position, Vec2 halfSize);
    const std::vector<SortData>& findSortedLeafNodes(int findTeam, Vec2 position, Vec2 halfSize);
    void findClosestEntity(UuidSpan uuids, Vec3 position, QuadTreeFindClosestResult& result) const;
    void searchClosestEntityInChild(const QuadTreeNode& node, int searchTeam, const std::vector<int>& searchEntityTypes,
                                    const IQuadTreeEntity& srcEntity, QuadTreeFindClosestResult& result) const;
    void searchClosestEntity(UuidSpan uuids, const IQuadTreeEntity& srcEntity, QuadTreeFindClosestResult& result) const;

    const QuadTreeHelper& m_tree;
    GetEntityFunc m_getEntityFunc;
    // Kept for their capacity only, so that a search allocates nothing but its answer.
    std::vector<SortData> m_cells;
    std::vector<std::int64_t> m_found;
};

} // namespace Zelnor
