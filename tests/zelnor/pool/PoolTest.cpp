#include "support/EngineTest.h"
#include "zelnor/pool/LocalPoolHelper.h"
#include "zelnor/pool/PoolHelper.h"
#include "zelnor/resource/ResourceHelper.h"

namespace Zelnor {
namespace {

using testing::ElementsAre;

struct PoolTest : Testing::EngineTest {
    PoolTest() { writeAsset("Thing/Box.xml", R"(<Object name="Any"><PoolObject/><Object name="Lid"/></Object>)"); }

    template <class T = PoolObject>
    Ref<T> pop(const std::string& name = "Box") {
        Ref<T> popped;
        pools->pop<T>(name, [&](Ref<T> instance) { popped = instance; });
        return popped;
    }

    Ref<PoolHelper> pools = Object::create("Pools")->add<PoolHelper>();
};

TEST_F(PoolTest, GrowsToItsMaximumAndTakesAnInstanceBackOnce) {
    pools->createPool("Thing/Box", 2, 3, false, false, 2);
    const auto first = pop();
    EXPECT_TRUE(first->object().isActive());
    EXPECT_TRUE(pop());
    EXPECT_EQ(pop()->poolUuid(), 3);
    EXPECT_FALSE(pop());
    first->Dispose();
    first->Dispose();
    EXPECT_EQ(pop(), first);
    EXPECT_FALSE(pop());
    EXPECT_FALSE(pop("Unknown"));
}

TEST_F(PoolTest, DisposingRestoresWhatIsOutAndForgetsWhatIsDestroyed) {
    pools->createPool("Thing/Box", 3, 3, false, false, 2);
    const auto box = pop();
    const auto window = Object::create("Window");
    box->object().setParent(window);
    box->object().setLocalScale(Vec3(3));
    box->setTempLayer(5);
    box->setTempLayer(6);
    pop()->object().destroy();
    Disposable::destroy(pop());
    step();

    window->destroy();
    pools->Dispose();
    step();
    EXPECT_FALSE(box->object().isActive());
    EXPECT_EQ(box->object().localScale(), Vec3(1));
    EXPECT_EQ(box->object().find("Lid")->layer(), 0);
    EXPECT_TRUE(pop() == box && pop() && pop());
}

TEST_F(PoolTest, PopsWaitForTheTemplateAndAMissingOneAnswersNull) {
    std::vector<bool> answers;
    pools->createPool("Thing/Box", 1, -1, false, true, 1);
    pools->createPool("Thing/Missing", 1, -1, false, true, 1);
    for (const char* name : {"Box", "Box", "Missing"})
        pools->pop<PoolObject>(name, [&](Ref<PoolObject> box) { answers.push_back(static_cast<bool>(box)); });
    EXPECT_TRUE(answers.empty());
    step(2);
    EXPECT_THAT(answers, ElementsAre(true, true, false));
}

TEST_F(PoolTest, AnEffectStopsOrReturnsWhenItHasPlayed) {
    writeAsset("Puff.xml", R"(<Object name="Puff"><PoolParticle m_particleSystems="Smoke"/><Object name="Smoke">
        <ParticleEmitter sprite="Art/Effects/Particle/Glow" duration="0.5" lifetime="0.5"/></Object></Object>)");
    pools->createPool("Puff", 2, -1, false, false, 1);
    int disposals = 0;
    const auto returning = pop<PoolParticle>("Puff");
    const auto stopping = pop<PoolParticle>("Puff");
    returning->play(Vec3(1), PoolParticle::ePlay::AutoDestroy, [&] { ++disposals; });
    stopping->play(PoolParticle::ePlay::AutoStop);
    stepSeconds(0.9f);
    EXPECT_TRUE(returning->object().find("Smoke")->isActive());
    stepSeconds(0.2f);
    EXPECT_EQ(disposals, 1);
    EXPECT_FALSE(returning->object().isActive());
    EXPECT_TRUE(stopping->object().isActive());
    EXPECT_FALSE(stopping->object().find("Smoke")->isActive());
}

TEST_F(PoolTest, ALocalPoolHandsBackWhatItWasGiven) {
    const auto local = Object::create("Local")->add<LocalPoolHelper<PoolObject>>();
    const auto box = Object::create("Box")->add<PoolObject>();
    local->push(box);
    EXPECT_FALSE(box->object().isActive());
    EXPECT_EQ(local->pop(nullptr), box);
    EXPECT_TRUE(box->object().isActive());
    EXPECT_FALSE(local->pop(nullptr));
}

TEST_F(PoolTest, ResourcesAreKeptByPathAndMissesAreNot) {
    const auto resources = Object::create("Resources")->add<ResourceHelper>();
    int made = 0;
    const auto count = [&](Ref<PoolObject> box) { made += box ? 1 : 0; };
    resources->instantiateAsync<PoolObject>("Thing/Box", count);
    EXPECT_EQ(made, 0);
    step(2);
    resources->instantiateAsync<PoolObject>("Thing/Box", count);
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(resources->load<Sprite>("Thing/Box"));

    EXPECT_FALSE(resources->instantiate<Object>("Late"));
    EXPECT_THAT(takeFailures(), ElementsAre("Failed loadObject(), Late is not found"));
    writeAsset("Late.xml", R"(<Object name="Late"/>)");
    EXPECT_TRUE(resources->instantiate<Object>("Late"));

    const Bitmap glow = resources->loadTexture("Art/Effects/Particle/Glow")->pixels();
    EXPECT_EQ(glow.width, resources->getSprite("Art/Effects/Particle/Glow")->area.size().x);
    EXPECT_GT(glow.at(glow.width / 2, glow.height / 2).a, glow.at(0, 0).a);
}

} // namespace
} // namespace Zelnor
