#pragma once

#include "engine/picking/Shapes.h"
#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/common/IntKey.h"
#include "zelnor/quadtree/QuadTreeFinder.h"

namespace Zelnor {

NAMED_ENUM(eAxis, X, Y, Z, XY, XZ);

// Files things by place, team and type in a grid of cells over one region, and finds them again. It holds uuids only.
// A position's row always comes from its y and its column from its x.
class QuadTreeHelper : public ComponentSingleton<QuadTreeHelper> {
public:
    struct DebugSetting {
        static void describe(Fields<DebugSetting>& f);

        bool isShowNode = false;
        int showNodeLevel = 0;
        Color nodeColor;
        bool isShowLeafIndex = false;
        Color leaftIndexColor;
        bool isShowExistEntityNode = false;
    };

    static void describe(Fields<QuadTreeHelper>& f);

    virtual void Dispose();
    // Builds the tree anew. An override then calls initFinder.
    virtual void initialize();
    void initFinder(QuadTreeFinder::GetEntityFunc getEntityFunc) { m_finder.initialize(std::move(getEntityFunc)); }

    // Hooks: the teams and types that can be filed, and the thing behind a uuid (null when there is none).
    virtual std::vector<int> getTeams() const { return {}; }
    virtual std::vector<int> getEntityTypes() const { return {}; }
    virtual IQuadTreeEntity* getEntity(std::int64_t /*uuid*/) const { return nullptr; }

    // Files a living thing, or moves it to the cell it is in now.
    void updateEntityPosition(IQuadTreeEntity& entity);
    void removeEntity(IQuadTreeEntity& entity);
    void clearAllNodeDatas();

    // All that is filed in the cells that the box covers, or the circle when the half sizes are equal: neither distance
    // nor death is tested. Sorting orders the cells by |row offset + column offset|. A count of 0 or less is no limit.
    std::vector<std::int64_t> searchEntityUuids(IntKey findTeam, const std::vector<int>& findEntities, Vec3 position,
                                                float halfWidth, float halfHeight, bool isClosestSorting,
                                                int maxFindCount,
                                                const OrderedSet<std::int64_t>* exceptionUUids = nullptr) {
        return m_finder.findEntityUuids(findTeam, findEntities, position, halfWidth, halfHeight, isClosestSorting,
                                        maxFindCount, exceptionUUids);
    }
    // The closest living thing in the first ten of those cells, sorted, or else in the next that has one; 0 for none.
    std::int64_t findClosestEntityUuid(IntKey findTeam, const std::vector<int>& findEntityTypes, Vec3 position,
                                       float halfWidth, float halfHeight) {
        return m_finder.findClosestEntityUuid(findTeam, findEntityTypes, position, halfWidth, halfHeight);
    }
    // The closest other living thing that takes another attacker: in the source's own cell if there is one, else
    // anywhere. Pass a fresh result.
    void searchClosestEntity(IntKey searchTeam, const std::vector<int>& searchEntityTypes,
                             const IQuadTreeEntity& srcEntity, QuadTreeFindClosestResult& result) const {
        m_finder.searchClosestEntity(searchTeam, searchEntityTypes, srcEntity, result);
    }

    // Toward zero, so row and column 0 reach one cell beyond the region.
    void posToCoord(Vec2 pos, int& row, int& col) const;
    int coordToLeafIndex(int row, int col) const { return row + col * m_leafNodeWidth; }
    int posToLeafIndex(Vec2 pos) const;
    int posToLeafIndex(Vec2 pos, int& row, int& col) const;
    void leafIndexToCoord(int index, int& row, int& col) const;
    Vec2 getStartPos() const { return m_rect.min; }
    // Moves a circle that sticks out of the region back in; true when it did not have to.
    bool checkIsInRegion(Vec2& position, float modelRadius) const;

    // Null where there is none.
    QuadTreeNode* getLeafNode(int index) const {
        return index >= 0 && index < std::ssize(m_leafNodes) ? m_leafNodes[index] : nullptr;
    }
    QuadTreeNode* getLeafNode(int row, int col) const {
        return isInGrid(row, col) ? getLeafNode(coordToLeafIndex(row, col)) : nullptr;
    }
    QuadTreeNode* getLeafNode(Vec2 pos) const;

    void forEachLeaf(const QuadTreeNode::Callback& callback) const;
    // Without a tree these call back once, with null.
    void forEachNode(const QuadTreeNode::Callback& callback) const;
    void forEachNode(int level, const QuadTreeNode::Callback& callback) const;

    eAxis axis() const { return m_axis; }
    // As it is authored; rect() has it once the tree is built.
    Rect regionRect() const;
    const Rect& rect() const { return m_rect; }
    Vec2 leafNodeSize() const { return m_leafNodeSize; }
    QuadTreeNode* rootNode() const { return m_rootNode.get(); }
    int leafLevel() const { return m_leafLevel; }
    int leafNodeWidth() const { return m_leafNodeWidth; }
    int leafNodeHeight() const { return m_leafNodeHeight; }

private:
    bool isInGrid(int row, int col) const {
        return row >= 0 && row < m_leafNodeHeight && col >= 0 && col < m_leafNodeWidth;
    }
    void setLeafNodes();
    bool unfile(IQuadTreeEntity& entity);

    eAxis m_axis = eAxis::XY;
    // Its size around its object's position is the region; its offset and the object's scale do not count.
    Ref<CuboidCollider> m_regionCollider;
    // In cells. Unless it is a power of two and the depth is unlimited, some cells have no leaf.
    int m_leafNodeWidth = 32;
    int m_maxLevel = -1;
    DebugSetting m_debugSetting;

    Rect m_rect;
    int m_leafNodeHeight = 0;
    Vec2 m_leafNodeSize;
    std::unique_ptr<QuadTreeNode> m_rootNode;
    // By leaf index.
    std::vector<QuadTreeNode*> m_leafNodes;
    QuadTreeFinder m_finder{*this};
    int m_leafLevel = 0;
};

} // namespace Zelnor
