/*
 * Checks the life of scene objects: the order of component hooks, what is put off to a later point
 * of the frame, scene changes, and how transforms, sibling order and rects follow a parent.
 * HookProbe writes each hook it hears as a line such as "A frame" into the shared Story service,
 * then runs the reaction registered for that line. Tests build probes from XML, advance with
 * step() and take the lines with story(), which also empties the list, so an expectation covers
 * what happened since the last call.
 */
#include "engine/assets/Scenes.h"
#include "engine/scene/UiRect.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

#include <span>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What the probes have heard, and what they do when they hear it.
struct Story {
    std::vector<std::string> lines;
    std::map<std::string, std::function<void()>> reactions;
};

class HookProbe : public Component {
    void tell(std::string_view hook) {
        const std::string line = fmt::format("{} {}", object().name(), hook);
        service<Story>().lines.push_back(line);
        // extract() takes the reaction out of the map before it runs, so it fires once and may
        // itself call when() or story(), or set off further hooks that come back here.
        if (const auto reaction = service<Story>().reactions.extract(line))
            reaction.mapped()();
    }
    void onCreated() override { tell("created"); }
    void onEnabled() override { tell("enabled"); }
    void onStarted() override { tell("started"); }
    void onFrame() override { tell("frame"); }
    void onLateFrame() override { tell("late"); }
    void onDisabled() override { tell("disabled"); }
    void onDestroyed() override { tell("destroyed"); }
    void onAppPause(bool isPaused) override { tell(isPaused ? "paused" : "resumed"); }
    void onAppQuit() override { tell("quit"); }
};
REGISTER_COMPONENT(HookProbe);

class ObjectTest : public EngineTest {
protected:
    Ref<Object> probe(const std::string& name, std::string_view attributes = "") {
        return make(fmt::format(R"(<Object name="{}" {}><HookProbe/></Object>)", name, attributes));
    }
    static std::vector<std::string> story() { return std::exchange(service<Story>().lines, {}); }
    static void when(const std::string& line, std::function<void()> reaction) {
        service<Story>().reactions[line] = std::move(reaction);
    }
};

TEST_F(ObjectTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const auto a = probe("A");
    const auto component = a->get<HookProbe>();
    EXPECT_THAT(story(), ElementsAre("A created", "A enabled"));
    a->destroy();
    // The second call must add nothing: a single disabled and destroyed line follow, and the
    // handle stays valid until step() has ended the frame.
    a->destroy();
    EXPECT_TRUE(a);
    step();
    EXPECT_THAT(story(), ElementsAre("A started", "A frame", "A late", "A disabled", "A destroyed"));

    // A new object must not bring the old handles back to life, even if it is stored where A was.
    Object::create("Takes the freed slot");
    EXPECT_FALSE(a);
    EXPECT_FALSE(component);
    EXPECT_THROW(a->name(), std::runtime_error);
}

TEST_F(ObjectTest, CreationWaitsForTheFirstActivation) {
    const auto a = probe("A", R"(active="false")");
    // An object that has not been active once gets neither a created nor a destroyed line.
    probe("Never", R"(active="false")")->destroy();
    step();
    EXPECT_THAT(story(), ElementsAre());
    when("A created", [&] { a->setActive(false); });
    a->setActive(true);
    a->setActive(true);
    EXPECT_THAT(story(), ElementsAre("A created", "A enabled"));
}

TEST_F(ObjectTest, WhatIsMadeOrReactivatedDuringThePassIsNotUpdatedInIt) {
    probe("A");
    const auto b = probe("B");
    step();
    when("A frame", [&] {
        probe("C");
        b->setActive(false);
        b->setActive(true);
        // Drops the lines up to here, with those of the first step, of C's creation and of B's
        // switching. The rest shows that B and C get no frame hook in this pass, while C still
        // starts and both get the late one.
        story();
    });
    step();
    EXPECT_THAT(story(), ElementsAre("C started", "A late", "B late", "C late"));
}

TEST_F(ObjectTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    probe("A");
    probe("B");
    when("A frame", [] { fail("boom"); });
    step();
    EXPECT_THAT(story(), testing::Contains("B frame"));
    EXPECT_THAT(takeFailures(), ElementsAre("boom (onFrame of HookProbe at A)"));
}

TEST_F(ObjectTest, ASceneLoadIsDeferredAndDestroysTheOldSceneFirst) {
    writeAsset("Scene/Next.xml",
               R"(<Scene><Object name="X"><HookProbe/></Object><Object name="Y"><HookProbe/></Object></Scene>)");
    probe("Old");
    const auto kept = Object::create("Kept");
    kept->keepAcrossScenes();
    story();
    service<Scenes>().load("Next");
    EXPECT_THAT(story(), ElementsAre());
    step();
    // Cut to eight, as the frame and late lines that follow don't matter here. Both new objects
    // are created and enabled before either starts.
    EXPECT_THAT(std::span(service<Story>().lines).first(8),
                ElementsAre("Old disabled", "Old destroyed", "X created", "X enabled", "Y created", "Y enabled",
                            "X started", "Y started"));
    EXPECT_TRUE(kept);

    // A failed load also counts as done, and it leaves the current scene standing, so X is still
    // found.
    const auto missing = service<Scenes>().loadAsync("Nowhere");
    step();
    EXPECT_TRUE(missing->isDone);
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("Scene/Nowhere")));
    EXPECT_TRUE(service<World>().root().find("X"));
}

TEST_F(ObjectTest, PauseAndQuitReachTheirHooks) {
    probe("A");
    app().setPaused(true);
    app().setPaused(true);
    app().setPaused(false);
    std::vector<std::string> heard;
    // The lines move into a local from the last hook, while restart() is still under way, so the
    // check doesn't depend on what the restart does to Story.
    when("A destroyed", [&] { heard = story(); });
    restart();
    EXPECT_THAT(heard,
                ElementsAre("A created", "A enabled", "A paused", "A resumed", "A quit", "A disabled", "A destroyed"));
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPose) {
    const auto parent = make(R"(<Object pos="5 1 2" rot="20 0 90" scale="2"/>)");
    const auto child = make(R"(<Object pos="1 2 3" rot="45"><Object name="Tip" pos="1 0"/></Object>)");
    const Vec3 tip = child->child(0).position();
    child->setParent(parent);
    EXPECT_LT(glm::distance(child->child(0).position(), tip), 1e-4f);
    parent->setLocalPosition({6, 1, 2});
    EXPECT_LT(glm::distance(child->child(0).position(), tip + Vec3(1, 0, 0)), 1e-4f);
    EXPECT_THROW(parent->setParent(child), std::runtime_error);

    // Under the parent of scale 2, the child's local scale became 0.5 to keep its world scale of
    // 1. Nothing can be divided by a scale of 0, so here the local scale stays and the position
    // becomes 0.
    child->setParent(make(R"(<Object scale="0"/>)"));
    EXPECT_EQ(child->localScale(), Vec3(0.5f));
    EXPECT_EQ(child->localPosition(), Vec3(0));
}

// The order of children is the order of drawing, so it must hold through any mix of leaving, destroying and moving.
TEST_F(ObjectTest, ChildrenKeepTheirOrderAsOthersLeaveAndMove) {
    const auto parent = Object::create("Parent");
    const auto elsewhere = Object::create("Elsewhere");
    std::vector<Ref<Object>> made;
    for (int i = 0; i < 10; ++i)
        made.push_back(Object::create(std::to_string(i), parent));
    const auto names = [&] {
        std::vector<std::string> found;
        for (int i = 0; i < parent->childCount(); ++i) {
            EXPECT_EQ(parent->child(i).siblingIndex(), i);
            found.push_back(parent->child(i).name());
        }
        return found;
    };

    made[1]->setParent(elsewhere);
    made[4]->setParent(elsewhere);
    made[5]->destroy();
    step();
    // Left are 0 2 3 6 7 8 9. Moving 9 to index 1 gives 0 9 2 3 6 7 8, then 99 is cut to the last
    // place, which puts 0 behind 8.
    made[9]->setSiblingIndex(1);
    made[0]->setSiblingIndex(99);
    Object::create("10", parent);
    EXPECT_THAT(names(), ElementsAre("9", "2", "3", "6", "7", "8", "0", "10"));
    EXPECT_EQ(made[8]->siblingIndex(), 5);

    for (const int i : {2, 3, 6, 7, 8})
        made[i]->setParent(elsewhere);
    made[4]->setParent(parent);
    EXPECT_EQ(parent->childCount(), 4);
    EXPECT_EQ(parent->find("3"), nullptr);
    EXPECT_THAT(names(), ElementsAre("9", "0", "10", "4"));
    EXPECT_EQ(elsewhere->children().back(), made[8]);
}

TEST_F(ObjectTest, RectsFollowTheirParentAtOnce) {
    const auto panel = make(R"(<Object size="400 200">
        <Object name="Body" anchor="stretch" margin="10 20 30 40">
            <Object name="Corner" anchor="top-right" pivot="top-right" size="50 50" pos="-5 -5"/>
        </Object></Object>)");
    UiRect& corner = panel->find("Body/Corner")->rect();
    // The panel spans -200 to 200 by -100 to 100. The margins count from left, top, right and
    // bottom: -200 + 10, -100 + 40, 200 - 30, 100 - 20.
    EXPECT_EQ(panel->find("Body")->rect().worldBounds(), (Rect{{-190, -60}, {170, 80}}));
    panel->rect().setSizeDelta({600, 200});
    // Without a step() in between, Body's top right corner is now (300 - 30, 80), and Corner's
    // lies 5 inside it, at (265, 75).
    EXPECT_EQ(corner.worldBounds(), (Rect{{215, 25}, {265, 75}}));
    corner.object().setPosition({270, 0, 0});
    EXPECT_EQ(corner.anchoredPosition(), Vec2(0, -80));

    const auto copy = panel->find("Body")->instantiate(make(R"(<Object size="140 160"/>)"));
    // Margins take 40 and 60 from the new parent's 140 by 160. Corner keeps its offset of (0, -80)
    // from Body's top right, which is now (50, 50) from the centre.
    EXPECT_EQ(copy->rect().size(), Vec2(100, 100));
    EXPECT_EQ(copy->find("Corner")->localPosition(), Vec3(50, -30, 0));
}

} // namespace
} // namespace Testing
