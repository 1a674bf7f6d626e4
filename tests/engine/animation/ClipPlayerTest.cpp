/*
 * Plays keyed clips on small figures and windows and checks poses, events and the order of both.
 * SkeletonTest plays clips by name and collects events and completions in one string, so a single
 * comparison shows what fired, how often and in which order. AnimatorTest chooses clips by motion
 * number and reads the keyed properties back. Time moves only when a test steps it, often by far
 * more than a clip's length, to show that the size of a frame does not matter.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/UiRect.h"
#include "support/EngineTest.h"

namespace Testing {

class EndCounter : public Component {
public:
    // Clip events find the method by this name; a name that nothing answers to is an error when
    // the template is built.
    static void describe(Fields<EndCounter>& f) { f.method("onEnd", &EndCounter::onEnd); }
    void onEnd() { ++count; }

    int count = 0;
};
REGISTER_COMPONENT(EndCounter);

namespace {

using testing::HasSubstr;

class SkeletonTest : public EngineTest {
protected:
    // Events are heard by their names, and completions as ".".
    Ref<Skeleton> makeFigure() {
        // Swing lists its events out of order: a fires at 0, b at 0.05 s and c, which has no time,
        // at the end. Its move track is added to the rest position, so Arm goes from x 2 to x 3
        // and Hand follows. A fade time of 0 makes each clip show its full pose at once.
        const auto skeleton = make(R"(<Object><Skeleton fadeTime="0"><clips>
            <Clip name="Swing" length="0.1" ease="Linear"><Track object="Arm" move="0 0, 1 0"/>
              <Event name="c"/><Event time="0" name="a"/><Event time="0.05" name="b"/></Clip>
            <Clip name="Rest" length="1"><Event time="0" name="r"/></Clip>
            <Clip name="Still"/>
          </clips></Skeleton><Object name="Arm" pos="2 0"><Object name="Hand" pos="0 1"/></Object></Object>)")
                                  ->get<Skeleton>();
        // Tests call this in loops; clearing the string and replacing both subscriptions makes
        // m_heard tell of the latest figure alone.
        m_heard.clear();
        m_events = skeleton->eventFired.subscribe([this](const std::string& name) { m_heard += name; });
        m_ends = skeleton->completed.subscribe([this](const Clip&) { m_heard += '.'; });
        return skeleton;
    }

    std::string m_heard;
    Subscription m_events;
    Subscription m_ends;
};

TEST_F(SkeletonTest, EachEventFiresOnceHoweverTheTimeIsCut) {
    // 0.32 s holds three whole rounds of 0.1 s and 0.02 s of a fourth, which reaches a but not b.
    // One long frame must give the same as a hundred short ones.
    for (const int frames : {1, 2, 7, 100}) {
        makeFigure()->play("Swing", true);
        for (int i = 0; i < frames; ++i)
            app().step(0.32f / static_cast<float>(frames));
        EXPECT_EQ(m_heard, "abc.abc.abc.a") << frames;
    }
}

TEST_F(SkeletonTest, AQueuedClipGetsTheRestOfTheFrameAtItsOwnSpeed) {
    const auto skeleton = makeFigure();
    // At double speed Swing needs 0.05 s and, though looping, gives way to the queued clip after
    // its round. The remaining 0.2 s at speed 3 bring Rest to 0.6 s.
    skeleton->play("Swing", true, 2);
    skeleton->queue("Rest", false, 3);
    app().step(0.25f);
    EXPECT_EQ(m_heard, "abc.r");
    EXPECT_NEAR(skeleton->time(), 0.6f, 1e-5f);
    stepSeconds(1);
    // Still has no length, so a loop of it must complete once and not spin for ever.
    skeleton->queue("Still", true);
    stepSeconds(1);
    EXPECT_EQ(m_heard, "abc.r..");
}

TEST_F(SkeletonTest, AHandlerCanEndTheFrameForItsFigure) {
    // Each handler acts on b, and what is left of that 0.3 s frame is given up: c is never heard.
    // The second step then shows the new clip, or silence if the figure is inactive or destroyed.
    const std::pair<std::function<void(Skeleton&)>, const char*> cases[] = {
        {[](Skeleton& s) { s.play("Rest", false); }, "abr"},
        {[](Skeleton& s) { s.play("Swing", true); }, "abab"},
        {[](Skeleton& s) { s.object().setActive(false); }, "ab"},
        {[](Skeleton& s) { s.object().destroy(); }, "ab"}};
    for (const auto& test : cases) {
        const auto skeleton = makeFigure();
        const auto reaction = skeleton->eventFired.subscribe([&](const std::string& name) {
            if (name == "b")
                test.first(*skeleton);
        });
        skeleton->play("Swing", true);
        app().step(0.3f);
        app().step(0.3f);
        EXPECT_EQ(m_heard, test.second);
    }
}

TEST_F(SkeletonTest, AHandlerSeesThePoseOfItsEventAndMayThrow) {
    const auto skeleton = makeFigure();
    std::vector<float> seen;
    // All three events fall into one step, yet each handler sees the pose of its own moment: x is
    // 2, then 2.5, then 3. The throw is recorded as a failure and stops neither the later events
    // nor the clip.
    const auto reaction = skeleton->eventFired.subscribe([&](const std::string&) {
        seen.push_back(skeleton->object().find("Arm/Hand")->localToWorld()[3].x);
        fail("jammed");
    });
    skeleton->play("Swing", false);
    app().step(0.3f);
    EXPECT_THAT(seen, testing::ElementsAre(2, 2.5f, 3));
    EXPECT_EQ(takeFailures().size(), 3u);
}

TEST_F(SkeletonTest, DrawingDoesNotChangeWhereABoneIs) {
    const auto camera = make("<Object><Camera/></Object>")->get<Camera>();
    // Two knights get the same clips and steps and differ only in being drawn, so the positions
    // must match exactly.
    const auto weaponTipAfter = [&](bool isDrawn) {
        const auto knight = make(R"(<Object use="Model/Figure/Knight"/>)");
        for (const char* clip : {"Walk", "Dead", "Attack"}) {
            knight->get<Skeleton>()->play(clip, true);
            for (int i = 0; i < 2; ++i) {
                step();
                if (isDrawn)
                    service<SceneRenderer>().record(*camera);
            }
        }
        return knight->resolveBelow("Weapon").toWorld({0, 1, 0});
    };
    EXPECT_EQ(weaponTipAfter(true), weaponTipAfter(false));
}

TEST_F(SkeletonTest, FadesBetweenClipsButNotOutOfAPool) {
    const auto skeleton = makeFigure();
    const auto arm = skeleton->object().find("Arm");
    skeleton->fadeTime = 0.2f;
    skeleton->play("Swing", false);
    stepSeconds(1);
    // A copy of a posed figure keeps the template's rest pose.
    const auto pooled = skeleton->object().instantiate();
    pooled->get<Skeleton>()->play("Swing", false);
    // Swing has left Arm at x 3 and Rest does not key it, so it fades back to 2. After 0.1 s of
    // the 0.2 s fade it is halfway, at 2.5.
    skeleton->play("Rest", false);
    app().step(0.1f);
    EXPECT_FLOAT_EQ(arm->position().x, 2.5f);

    // Deactivation forgets the pose to fade from, so a reused figure stands at rest at once,
    // without a step.
    pooled->setActive(false);
    pooled->setActive(true);
    pooled->get<Skeleton>()->play("Rest", false);
    EXPECT_EQ(pooled->find("Arm")->position().x, 2);
}

TEST_F(SkeletonTest, ARigFitsEachFigureWhichMayReplaceItsClips) {
    // The figure has no Tail, which the rig allows. Turn adds to the rotation, -30 + 20 = -10,
    // read back as 350; grow multiplies the scale, 2 3 becoming 4 6. The figure's own Hop of 3 s
    // replaces the rig's, so there are two clips and not three.
    writeAsset("Rig.xml", R"(<Rig optional="Tail">
        <Clip name="Nod" length="1"><Track object="Head" turn="20" grow="2"/><Track object="Tail" turn="5"/></Clip>
        <Clip name="Hop" length="1"/></Rig>)");
    const auto figure = make(R"(<Object><Skeleton rig="Rig" default="Nod"><clips><Clip name="Hop" length="3"/></clips>
        </Skeleton><Object name="Head" rot="-30" scale="2 3"/></Object>)");
    EXPECT_NEAR(figure->find("Head")->eulerAngles().z, 350, 1e-3f);
    EXPECT_EQ(Vec2(figure->find("Head")->localScale()), Vec2(4, 6));
    EXPECT_EQ(figure->get<Skeleton>()->clips().size(), 2u);
    EXPECT_EQ(figure->get<Skeleton>()->clipLength("Hop"), 3);
}

class AnimatorTest : public EngineTest {
protected:
    const Ref<Object> m_window = make(R"(<Object size="100 100"><EndCounter/><Animator isUnscaledTime="true"><clips>
        <Clip name="Open" motion="1" length="1" ease="Linear"><Event name="onEnd"/>
          <Track scale="0, 2" size="10 10, 30 50" pos="0 -8, 0 4"/>
          <Track object="Icon" active="false, 0.4: true" SpriteRenderer.color="#000000, #ff0000"
                 SpriteRenderer.sprite="Art/Scenery/Rock, Art/Scenery/Tree"/></Clip>
        <Clip name="Close" motion="2, 3" length="0.5" next="Wait"/>
        <Clip name="Wait" length="1" loop="true"/>
      </clips></Animator><Object name="Icon"><SpriteRenderer/></Object></Object>)");
    // Both references are looked up in m_window, so they must be declared after it.
    const Ref<Animator> m_animator = m_window->get<Animator>();
    const Ref<SpriteRenderer> m_icon = m_window->getInChildren<SpriteRenderer>();
};

TEST_F(AnimatorTest, MotionsChooseClipsAndWhatIsNoLongerKeyedReturnsToRest) {
    // The animator runs on unscaled time, so a stopped clock must not hold it.
    service<Clock>().setTimeScale(0);
    m_animator->setMotion(1);
    EXPECT_EQ(m_window->localScale().x, 0);
    EXPECT_FALSE(m_icon->isLive());
    app().step(0.25f);
    // Choosing the motion already playing must not restart it. The clip then stands at 0.5 s,
    // halfway between its keys: size 20 30, y -2, half red. A sprite cannot be blended, so the
    // first one stays until the second key.
    m_animator->setMotion(1);
    app().step(0.25f);
    EXPECT_EQ(m_window->rect().size(), Vec2(20, 30));
    EXPECT_EQ(m_window->rect().anchoredPosition(), Vec2(0, -2));
    EXPECT_EQ(m_icon->color, (Color{0.5f, 0, 0}));
    EXPECT_EQ(m_icon->sprite->name, "Art/Scenery/Rock");
    EXPECT_TRUE(m_icon->isLive());
    stepSeconds(3);
    EXPECT_EQ(m_window->get<EndCounter>()->count, 1);

    // Close keys nothing, so size and sprite fall back to what they were before any clip. It lasts
    // 0.5 s and hands over to Wait.
    m_animator->setMotion(3);
    EXPECT_EQ(m_window->rect().size(), Vec2(100));
    EXPECT_EQ(m_icon->sprite, nullptr);
    stepSeconds(1);
    EXPECT_EQ(m_animator->currentClip()->name, "Wait");
}

TEST_F(AnimatorTest, StartsSilentlyAtTheEndAndIsResetByDeactivation) {
    m_animator->setMotion(1);
    // Starting at the end shows the last pose but skips the onEnd event, which counts as already
    // past.
    m_animator->play("Open", 1);
    step(3);
    EXPECT_EQ(m_window->localScale().x, 2);
    EXPECT_EQ(m_window->get<EndCounter>()->count, 0);

    m_window->setActive(false);
    m_window->setActive(true);
    EXPECT_EQ(m_animator->motion(), 0);
    EXPECT_EQ(m_window->localScale().x, 1);
}

TEST_F(AnimatorTest, MistakesNameTheirFileAndLine) {
    const std::pair<std::string, const char*> cases[] = {
        {R"(<Track object="Nose" turn="1"/>)", "Nose"}, {R"(<Track wobble="1"/>)", "wobble"},
        {R"(<Track Animator.pace="1"/>)", "pace"},      {R"(<Track SortGroup.flash="1"/>)", "SortGroup"},
        {R"(<Track turn="2: 1"/>)", "outside"},         {R"(<Track turn="1" rot="2"/>)", "twice"},
        {R"(<Event name="onNothing"/>)", "onNothing"}};
    for (const auto& test : cases) {
        const std::string xml = "<Object><Animator><clips><Clip name='A' length='1'>\n" + test.first +
                                "</Clip></clips></Animator></Object>";
        EXPECT_THAT([&] { make(xml); },
                    testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("Test.xml:2:"), HasSubstr(test.second))));
    }
}

} // namespace
} // namespace Testing
