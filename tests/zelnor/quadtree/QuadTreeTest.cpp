#include "support/EngineTest.h"
#include "zelnor/quadtree/QuadTreeEmptyEntity.h"
#include "zelnor/quadtree/QuadTreeHelper.h"

#include <deque>

namespace Zelnor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Thing : QuadTreeEmptyEntity {
    std::int64_t uuid() const override { return id; }
    bool isDead() const override { return dead; }
    bool isMaxTargeted() const override { return busy; }

    std::int64_t id = 0;
    bool dead = false;
    bool busy = false;
};

struct ThingTree : QuadTreeHelper {
    std::vector<int> getTeams() const override { return {1, 2}; }
    std::vector<int> getEntityTypes() const override { return {1, 2}; }
    IQuadTreeEntity* getEntity(std::int64_t uuid) const override { return &things.at(uuid - 1); }

    mutable std::deque<Thing> things;
};
REGISTER_COMPONENT(ThingTree);

struct QuadTreeTest : Testing::EngineTest {
    // By default cells are unit squares from the origin on.
    void build(std::string_view size = "32 32 1", std::string_view centre = "16 16", std::string_view fields = "") {
        tree = make(fmt::format(R"(<Object><ThingTree m_regionCollider="Region" {}/>
            <Object name="Region" pos="{}"><CuboidCollider size="{}"/></Object></Object>)",
                                fields, centre, size))
                   ->get<ThingTree>();
        tree->initialize();
        tree->initFinder([this](std::int64_t uuid) { return tree->getEntity(uuid); });
    }
    // Uuids count from 1.
    Thing& add(float x, float y, int team = 1, int type = 1) {
        Thing& thing = tree->things.emplace_back();
        thing.id = std::ssize(tree->things);
        thing.setTeam(team);
        thing.setType(type);
        moveTo(thing, x, y);
        return thing;
    }
    void moveTo(Thing& thing, float x, float y) {
        thing.setPosition({x, y, 0});
        tree->updateEntityPosition(thing);
    }
    std::int64_t closestTo(const Thing& source) {
        QuadTreeFindClosestResult result;
        tree->searchClosestEntity(1, {1}, source, result);
        return result.getFindUuid();
    }
    int leafCount() {
        int count = 0;
        tree->forEachLeaf([&](QuadTreeNode*) { ++count; });
        return count;
    }

    Ref<ThingTree> tree;
};

TEST_F(QuadTreeTest, EveryCellHasALeafWhateverTheRegion) {
    for (const auto& [size, centre] : {std::pair("64 32 1", "0 0"), {"60.1 33.3 1", "0.1 -107.7"}}) {
        build(size, centre);
        EXPECT_EQ(leafCount(), 32 * 32);
        EXPECT_EQ(tree->leafLevel(), 5);
        const Vec2 cell = tree->leafNodeSize();
        EXPECT_EQ(tree->getLeafNode(tree->getStartPos() + cell * Vec2(2.5f, 1.5f))->leaf().index, 65);
        EXPECT_EQ(tree->getLeafNode(tree->getStartPos() - cell * 0.5f), tree->getLeafNode(0));
        EXPECT_FALSE(tree->getLeafNode(tree->getStartPos() + cell * Vec2(-1.5f, 0)));
        EXPECT_FALSE(tree->getLeafNode(tree->getStartPos() + cell * Vec2(0, 32.1f)));
    }
    build("32 32 1", "0 0", R"(m_maxLevel="3")");
    EXPECT_EQ(leafCount(), 16);
    build("32 32 1", "0 0", R"(m_axis="X")");
    EXPECT_TRUE(tree->rootNode()->isLeaf());
}

TEST_F(QuadTreeTest, FilingKeepsSetsAndCountsInStep) {
    build();
    Thing& thing = add(1.5f, 1.5f);
    add(30.5f, 30.5f, 2).dead = true;
    moveTo(thing, 1.6f, 1.6f);
    moveTo(thing, 30.5f, 30.5f);
    const QuadTreeNode& root = *tree->rootNode();
    EXPECT_EQ(root.getEntityTotalCount(1), 1);
    EXPECT_FALSE(root.getChild(0).isExistEntity());
    const QuadTreeNode& leaf = *tree->getLeafNode(30, 30);
    EXPECT_EQ(leaf.getEntityCount(1), 2);
    EXPECT_EQ(leaf.getEntityCount(1, [](const IQuadTreeEntity&) { return true; }), 1);

    tree->removeEntity(thing);
    thing.dead = true;
    moveTo(thing, 5, 5);
    EXPECT_EQ(thing.quadTreeNodeIndex(), -1);
    EXPECT_EQ(root.getEntityTotalCount(1), 0);
    tree->clearAllNodeDatas();
    EXPECT_FALSE(root.isExistEntity());
    EXPECT_EQ(leaf.getEntityCount(1), 0);
}

TEST_F(QuadTreeTest, WhatCannotBeFiledIsReported) {
    build();
    Thing& thing = add(0.5f, 0.5f);
    moveTo(thing, 0.5f, 32);
    tree->removeEntity(thing);
    EXPECT_FALSE(tree->rootNode()->isExistEntity());
    EXPECT_THAT(takeFailures(), ElementsAre("Failed updateLeafNodeIndex(), newLeafNode 32 is null", "Assertion failed",
                                            "Failed QuadTreeHelper.removeUuid(), not found node -1"));
    EXPECT_THROW(add(1, 1, 3), std::out_of_range);
    Thing& beside = add(1.5f, 0.5f);
    moveTo(beside, 0.5f, 32);
    EXPECT_EQ(beside.quadTreeNodeIndex(), -1);
    EXPECT_THAT(takeFailures(), ElementsAre("Failed updateLeafNodeIndex(), newLeafNode 32 is null"));

    Vec2 position(31.8f, 0.2f);
    EXPECT_FALSE(tree->checkIsInRegion(position, 0.5f));
    EXPECT_EQ(position, Vec2(31.5f, 0.5f));
}

TEST_F(QuadTreeTest, AreaSearchesGoByCells) {
    build();
    for (const float y : {4.5f, 5.5f, 6.5f})
        for (const float x : {4.5f, 5.5f, 6.5f})
            add(x, y);
    add(5.5f, 5.5f, 2);
    add(5.5f, 5.5f, 1, 2);
    const Vec3 centre(5.5f, 5.5f, 0);
    EXPECT_THAT(tree->searchEntityUuids(1, {1}, centre, 1, 1.1f, true, 0), ElementsAre(3, 5, 7, 2, 4, 6, 8, 1, 9));
    EXPECT_THAT(tree->searchEntityUuids(1, {2, 1}, centre, 1, 1, false, -1), ElementsAre(2, 4, 11, 5, 6, 8));
    const OrderedSet<std::int64_t> except{2, 5};
    EXPECT_THAT(tree->searchEntityUuids(1, {1}, centre, 1, 1, false, 2, &except), ElementsAre(4, 6));
    EXPECT_THAT(tree->searchEntityUuids(2, {1}, centre, 1e30f, 1e30f, true, 0), ElementsAre(10));
    EXPECT_THAT(tree->searchEntityUuids(1, {1}, {-50, 90, 0}, 4, 4, true, 0), IsEmpty());
}

TEST_F(QuadTreeTest, TheClosestToAThingIsSoughtInItsOwnCellFirst) {
    build();
    const Thing& source = add(5.9f, 5.5f);
    Thing& sameCell = add(5.1f, 5.5f);
    Thing& nextDoor = add(6.1f, 5.5f);
    const Thing& far = add(30, 30);
    EXPECT_EQ(closestTo(source), sameCell.id);
    sameCell.busy = true;
    EXPECT_EQ(closestTo(source), nextDoor.id);
    nextDoor.dead = true;
    EXPECT_EQ(closestTo(source), far.id);
}

TEST_F(QuadTreeTest, TheClosestToAPointIsSoughtInTenCells) {
    build();
    // On the diagonal that weighs as little as the centre, so all ten come before the cell next door.
    for (int i = 2; i < 12; ++i)
        add(15.5f + static_cast<float>(i), 15.5f - static_cast<float>(i));
    const Thing& near = add(16.5f, 15.5f);
    const auto closest = [&] { return tree->findClosestEntityUuid(1, {1}, {15.5f, 15.5f, 0}, 15, 16); };
    EXPECT_EQ(closest(), 1);
    tree->removeEntity(tree->things[5]);
    EXPECT_EQ(closest(), near.id);
}

} // namespace

} // namespace Zelnor
