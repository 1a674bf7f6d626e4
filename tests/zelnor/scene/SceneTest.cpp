/*
 * Runs real scene changes on small XML scenes and checks what a change clears, keeps and reports.
 * The fixture loads First directly through the engine's Scenes and fills data with a request for
 * Second, which the tests pass to SceneHelper. A change started there goes on over later frames,
 * so checks stand between step() calls. ProbeScene turns the request's default state into a
 * running state machine, and ProbeCurtain lets a test hold the change back.
 */
#include "engine/assets/Scenes.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "zelnor/message/ObjectMsgHelper.h"
#include "zelnor/pool/PoolHelper.h"
#include "zelnor/routine/CoroutineHelper.h"
#include "zelnor/scene/SceneHelper.h"
#include "zelnor/scene/WorldScene.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {
namespace {

struct WaitingCase : StateMachineCase {
    // Leaves for case 2 on its first update, so a machine found in case 2 after starting in 1 was
    // both initialised and updated.
    void update(float) override { setCase(2); }
};

struct ProbeMachine : StateMachine {
    void initialize() override {
        addCase<WaitingCase>(1);
        addCase<StateMachineCase>(2);
    }
};

struct ProbeScene : WorldScene {
    void initialize(const SceneLoadDataPtr& data) override {
        // Without data no machine is made, and getCurStateMachineCase() gives -1, as the first
        // test expects of First.
        if (data)
            initStateMachine<ProbeMachine>(data->defaultState);
    }
};
REGISTER_COMPONENT(ProbeScene);

struct ProbeCurtain : UISceneLoader {
    // Keeps the callback instead of calling it, so the change waits until a test calls onClosed.
    void start(std::function<void()> callback) override { onClosed = std::move(callback); }
    void end() override { destroy(); }

    std::function<void()> onClosed;
};
REGISTER_COMPONENT(ProbeCurtain);

struct CurtainLoader : SceneLoader {
    // Keeps a reference as well as returning one, since the test reaches the screen through the
    // loader that asyncLoad() returns.
    Ref<UISceneLoader> createUILoader() override { return screen = UISceneLoader::create("Curtain"); }

    Ref<UISceneLoader> screen;
};

struct SceneTest : Testing::EngineTest {
    SceneTest() {
        for (const char* name : {"First", "Second"})
            writeAsset(fmt::format("Scene/{}.xml", name),
                       R"(<Scene><Object name="World"><ProbeScene/></Object></Scene>)");
        writeAsset("Scene/Extra.xml", R"(<Scene><Object name="Extra"/></Scene>)");
        writeAsset("Curtain.xml", R"(<Object name="Curtain"><ProbeCurtain/></Object>)");
        service<Scenes>().load("First");
        step();
        data->scene = 2;
        data->sceneName = "Second";
        data->defaultState = 1;
    }

    // Members are initialised before the constructor body, so the helper exists before First is
    // loaded.
    Ref<SceneHelper> scenes = Object::create("Scenes")->add<SceneHelper>();
    SceneLoadDataPtr data = std::make_shared<SceneLoadData>();
};

TEST_F(SceneTest, AChangeBehindAScreenClearsTheOldSceneAndDrivesTheNew) {
    const auto first = WorldScene::instance();
    EXPECT_EQ(first->getCurStateMachineCase(), -1);
    const auto pools = Object::create("Pools")->add<PoolHelper>();
    Ref<PoolObject> box;
    writeAsset("Box.xml", R"(<Object name="Box"><PoolObject/></Object>)");
    pools->createPool("Box", 1, 1, false, false, 1);
    pools->pop<PoolObject>("Box", [&](Ref<PoolObject> popped) { box = popped; });
    // Under the old scene's object the box would be destroyed along with it; the change has to
    // take it back inactive but alive, since the test still dereferences it afterwards.
    box->object().setParent(first->object());
    const auto timer = Object::create("Runner")->add<CoroutineHelper>()->start(CoroutineHelper::coUpdateTime(99, {}));
    Object::create("Hub")->add<ObjectMsgHelper>()->registMessage(0, {});
    TimeHelper::pause();

    const auto curtain = scenes->asyncLoad<CurtainLoader>(data, false)->screen.as<ProbeCurtain>();
    step(3);
    EXPECT_FALSE(scenes->isCurrentScene(2));
    // The helper names Second as current at once, while the old scene and the curtain last at
    // least one more frame and are gone two frames later.
    curtain->onClosed();
    EXPECT_TRUE(scenes->isCurrentScene("Second"));
    step();
    EXPECT_TRUE(curtain && first);
    step(2);
    EXPECT_FALSE(curtain || first);
    EXPECT_EQ(WorldScene::instance<ProbeScene>()->getCurStateMachineCase(), 2);
    EXPECT_FALSE(box->object().isActive());
    EXPECT_FALSE(timer.routine);
    EXPECT_EQ(TimeHelper::timeScale(), 1);
    EXPECT_FALSE(ObjectMsgHelper::instance()->isRegistedMessage(0));
}

TEST_F(SceneTest, ProgressRisesAndEndsWithExactlyOneOne) {
    std::vector<float> seen;
    const auto record = [&](float progress) { seen.push_back(progress); };
    // With an additive scene each of the two loads fills one half of the progress, hence the 0.5
    // in the middle.
    data->additiveSceneName = "Extra";
    scenes->asyncLoad(data, record);
    step(10);
    EXPECT_THAT(seen, testing::ElementsAre(0, testing::Lt(0.5f), 0.5f, testing::Lt(1), 1));
    EXPECT_TRUE(scenes->isCurrentScene("Extra"));

    seen.clear();
    // A copy, so that renaming its scene leaves the request of the earlier load as it was.
    const auto back = std::make_shared<SceneLoadData>(*data);
    back->sceneName = "First";
    scenes->load(back, record);
    step();
    EXPECT_THAT(seen, testing::ElementsAre(1));
    EXPECT_TRUE(scenes->isOldScene("Second"));
    EXPECT_EQ(service<Scenes>().current(), "First");
}

TEST_F(SceneTest, AChangeFreesWhatTheOldSceneAloneUsedAndKeepsWhatBothUse) {
    const auto scene = [](const char* sprites) {
        return fmt::format(R"(<Scene><Object name="World"><ProbeScene/></Object>{}</Scene>)", sprites);
    };
    const auto post = R"(<Object name="Post"><SpriteRenderer sprite="Art/Probe/Sheet/Post"/></Object>)";
    const auto backdrop = R"(<Object name="Backdrop"><SpriteRenderer sprite="Art/Probe/Sheet/Backdrop"/></Object>)";
    writeAsset("Scene/Second.xml", scene(backdrop));
    writeAsset("Scene/Both.xml", scene(fmt::format("{}{}", post, backdrop).c_str()));
    data->sceneName = "Both";
    scenes->load(data);
    step();
    // Weak pointers, because a shared one held here would itself keep the sprite from being freed.
    const auto find = [](const char* path) { return std::weak_ptr(service<Resources>().find<Sprite>(path)); };
    const auto alone = find("Art/Probe/Sheet/Post"), shared = find("Art/Probe/Sheet/Backdrop");

    data->sceneName = "Second";
    scenes->load(data);
    step();
    EXPECT_TRUE(alone.expired());
    // Had the backdrop been freed and loaded again, lock() would give null against a new sprite.
    EXPECT_EQ(shared.lock(), service<Resources>().find<Sprite>("Art/Probe/Sheet/Backdrop"));
}

} // namespace
} // namespace Zelnor
