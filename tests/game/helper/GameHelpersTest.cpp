/*
 * Checks the helpers for pools, resources, sounds and movement against tiny tables written inside
 * each test. The rows are loaded before the helper is used, and assets they refer to are written
 * as files where needed. Pools and movements finish over several frames, so those tests advance
 * the clock before they compare.
 */
#include "game/helper/GameCoroutineHelper.h"
#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/table/SmallTables.h"

namespace Game {
namespace {

using GameHelpersTest = SmallTables;

TEST_F(GameHelpersTest, PoolsArePreloadedOrMadeByTheirFirstPop) {
    load({{eTable::Resource, {"1 Early 1 1", "2 Late 1 2", "3 Unpooled 1 0"}},
          {eTable::Path, {"1 Thing"}},
          {eTable::Pool, {"1 2 -1 0 0 1 1", "2 1 -1 0 1 1 0"}}});
    for (const char* name : {"Early", "Late"})
        writeAsset(fmt::format("Thing/{}.xml", name), R"(<Object name="Any"><PoolObject/></Object>)");
    const auto pools = Object::create("Pools")->add<GamePoolHelper>();
    // Preloading happens here, so the tables and both files must be in place already. Early then
    // has a pool, while Late gets one at its first pop.
    pools->initialize();
    EXPECT_TRUE(pools->existPool("Early") && !pools->existPool("Late"));

    std::vector<std::string> names;
    // Early is there at once. Row 3 has pool id 0 and id 4 has no row, so both call back with null
    // and leave an empty name. The two pops of Late were asked for first but arrive last, once
    // their pool is made.
    for (const int id : {2, 2, 1, 3, 4})
        pools->pop<PoolObject>(id, [&](Ref<PoolObject> popped) { names.push_back(popped ? popped->poolName() : ""); });
    step(2);
    EXPECT_THAT(names, testing::ElementsAre("Early", "", "", "Late", "Late"));
    EXPECT_THAT(takeFailures(), testing::Contains("Invalid pool id 0"));
}

TEST_F(GameHelpersTest, IconsAndMapsComeFromTheirRows) {
    load({{eTable::Resource,
           {"10 Map/{0}_{1} 0 0", "8020 Glow 1 0", "8029 Spark 1 0", "9003 Glow 1 0", "9015 Spark 1 0"}},
          {eTable::Path, {"1 Art/Effects/Particle"}},
          {eTable::Stage, {"12 2 3" + zeros(30)}}});
    writeAsset("Map/2_3.json", "{}");
    const auto resources = Object::create("Resources")->add<GameResourceHelper>();
    // Glow and Spark are the only icons with rows, so a lookup that lands on the wrong row returns
    // the other one or nothing. Move speed has no row and gets no sprite.
    const auto glow = resources->getSprite("Art/Effects/Particle/Glow");
    const auto spark = resources->getSprite("Art/Effects/Particle/Spark");
    EXPECT_EQ(resources->getGradeBg(eGrade::None), glow);
    EXPECT_EQ(resources->getGradeAlphabet(eGrade::Mythic), spark);
    EXPECT_EQ(resources->getSprite(eCurrency::Gem), glow);
    EXPECT_EQ(resources->getSprite(eOrderType::Gem), glow);
    EXPECT_EQ(resources->getSprite(eStat::MineSpeed), spark);
    EXPECT_FALSE(resources->getSprite(eStat::MoveSpeed));
    // Stage 12 holds 2 and 3, which fill the pattern of row 10 and lead to Map/2_3.json.
    EXPECT_EQ(resources->loadMapData(12), "{}");
}

TEST_F(GameHelpersTest, ASingleEffectPlaysAtItsVolumeSquared) {
    load({{eTable::Resource, {"1 Click 1 0"}},
          {eTable::Path, {"1 Sound/Effects"}},
          {eTable::Sound, {"245 2 0 0 0.5 0 1"}}});
    make(R"(<Object name="Sounds"><AudioSource/>
        <GameSoundHelper><m_singleSfxes><Audio source="."/></m_singleSfxes></GameSoundHelper></Object>)");
    const auto sounds = GameSoundHelper::getInstance();
    // Id 9 has no row, so the call returns false and logs the id.
    EXPECT_FALSE(sounds->playSingle(9));
    EXPECT_THAT(takeFailures(), testing::Contains("Sound Row is null, sound id 9"));
    sounds->palyGetCurrency(eCurrency::Gem);
    EXPECT_TRUE(sounds->isPlaying(245));
    // The row's volume of 0.5 is squared: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(sounds->object().get<AudioSource>()->volume(), 0.25f);
}

TEST_F(GameHelpersTest, MovesEndOnTheirDestinationOrWithTheirObject) {
    const auto runner = Object::create("Runner")->add<GameCoroutineHelper>();
    const auto walker = make(R"(<Object name="Walker" rot="0 30 0"/>)");
    const auto glider = Object::create("Glider");
    const auto lost = Object::create("Lost");
    const auto target = make(R"(<Object name="Target" pos="4 0"/>)");
    int arrivals = 0;
    const auto arrive = [&] { ++arrivals; };
    // The move and the turn run side by side on one object, so neither may undo the other.
    for (const auto& mover : {walker, lost}) {
        runner->start(runner->coMoveToDest(mover, {1, 1, 0}, 7, arrive));
        runner->start(runner->coTurnInOppositeDirection(mover, 0.5f));
    }
    for (const auto& mover : {glider, lost})
        runner->start(
            runner->coMoveToTarget(mover, target, Curve::parse("0: 0, 2: 3"), 0.5f, false, true, 99, {}, arrive));
    // Destroyed while its coroutines are still running. They must end without touching it or
    // calling arrive, so only the walker and the glider make up the 2 arrivals.
    lost->destroy();
    stepSeconds(1);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(walker->position(), Vec3(1, 1, 0));
    // The turn adds 180 degrees to the initial 30.
    EXPECT_NEAR(walker->eulerAngles().y, 210, 0.01);
    // The curve ends at 3 rather than 1, yet the glider must stop exactly on the target. The
    // target lies along positive x, so the glider ends up facing that way.
    EXPECT_EQ(glider->position(), target->position());
    EXPECT_NEAR(glider->forward().x, 1, 1e-5);
}

} // namespace
} // namespace Game
