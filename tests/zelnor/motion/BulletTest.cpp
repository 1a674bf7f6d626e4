#include "support/EngineTest.h"
#include "zelnor/ai/GoalAgent.h"
#include "zelnor/motion/bullet/BulletLauncher.h"
#include "zelnor/motion/bullet/ParabolaBullet2D.h"
#include "zelnor/pool/PoolHelper.h"
#include "zelnor/scene/Scene.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {
namespace {

struct Hits : BulletLauncher::DamageData {
    void setDamage(Vec3 bulletPosition) override { places.push_back(bulletPosition); }

    std::vector<Vec3> places;
};

// Kind and fields. All but the last fly.
constexpr std::array<std::pair<const char*, const char*>, 5> kinds{{
    {"PistolBullet2D", R"(m_model="Picture" m_isFireDir="true")"},
    {"ParabolaBullet2D", ""},
    {"Arrow2D", ""},
    {"Axe2D", R"(m_sprite="Picture")"},
    {"Tentacle2D", ""},
}};

struct BulletTest : Testing::EngineTest {
    BulletTest() {
        shot.fireDir = {1, 1, 5};
        shot.moveSpeed = 4;
        shot.damageData = hits;
        shot.target = target;
        aimAt({-4, 0, 0});
        step();
    }

    void aimAt(Vec3 position) { target->setPosition(shot.targetPosition = position); }
    // From a pool that has a single bullet of that kind.
    Ref<Bullet> fire(const std::string& kind, std::string_view fields = "") {
        if (!pools->existPool(kind)) {
            writeAsset(kind + ".xml",
                       fmt::format(R"(<Object><{} {}/><Object name="Picture"/></Object>)", kind, fields));
            pools->createPool(kind, 1, 1, false, false, 1);
        }
        Ref<Bullet> fired;
        pools->pop<Bullet>(kind, [&](Ref<Bullet> bullet) { fired = bullet; });
        BulletLauncher::fire(shot, *fired);
        return fired;
    }
    int framesToHit() {
        int frames = 0;
        for (; hits->places.empty() && frames < 100; ++frames)
            step();
        return frames;
    }
    void expectOneHitNear(Vec3 place, float tolerance = 1e-4f) {
        ASSERT_EQ(hits->places.size(), 1u);
        EXPECT_LE(glm::distance(std::exchange(hits->places, {})[0], place), tolerance);
    }

    Ref<PoolHelper> pools = Object::create("Pools")->add<PoolHelper>();
    Ref<Object> target = Object::create("Target");
    std::shared_ptr<Hits> hits = std::make_shared<Hits>();
    ParabolaBullet2D::ParabolaBullet2DData shot;
};

TEST_F(BulletTest, EachFlyingKindHitsOnceOnTimeAndIsFiredAgainFromItsPool) {
    for (const auto& [kind, fields] : std::span(kinds).first(4))
        for (const Vec3& place : {Vec3(-4, 0, 0), Vec3(0, -4, 0), Vec3(0)}) {
            SCOPED_TRACE(kind);
            aimAt(place);
            const Ref<Bullet> bullet = fire(kind, fields);
            EXPECT_NEAR(framesToHit(), glm::length(place) / 4 / frameTime, 1.01);
            EXPECT_FALSE(bullet->object().isActive());
            step(3);
            expectOneHitNear(place, 4.01f * frameTime);
        }
}

// Fires once, and ends when the shot has landed.
struct ShootGoal : Goal {
    ShootGoal(int type, std::function<void()> shoot, const Hits& hits) : shoot(std::move(shoot)), hits(hits) {
        m_goalType = type;
    }
    void setData(const DataPtr&, bool&) override {
        hitsBefore = hits.places.size();
        shoot();
    }
    void update(float, bool& isEnd) override { isEnd = hits.places.size() > hitsBefore; }

    std::function<void()> shoot;
    const Hits& hits;
    std::size_t hitsBefore = 0;
};

// Case 1 runs the goals of service<GoalAgent>() and gives way to case 2 when only the default one is left.
struct RangeMachine : StateMachine {
    struct Shooting : StateMachineCase {
        void update(float dt) override {
            service<GoalAgent>().update(dt);
            if (service<GoalAgent>().getCurrentGoalType() == 0)
                setCase(2);
        }
    };
    void initialize() override {
        addCase<Shooting>(1);
        addCase<StateMachineCase>(2);
    }
};

TEST_F(BulletTest, ASceneRunsGoalsThatFireEachKindInTurn) {
    GoalAgent& agent = service<GoalAgent>();
    agent.initialize(1, Goal::empty());
    int type = 0;
    for (const auto& kind : kinds)
        agent.addGoal(std::make_shared<ShootGoal>(
            ++type, [this, kind] { fire(kind.first, kind.second); }, *hits));
    const Ref<Scene> scene = Object::create("Range")->add<Scene>();
    scene->initStateMachine<RangeMachine>(1);
    ASSERT_TRUE(stepUntil([&] { return scene->isCurStateMachineCase(2); }));
    EXPECT_EQ(hits->places.size(), kinds.size());
}

TEST_F(BulletTest, ATentacleHitsAtOnceAndStays) {
    const Ref<Bullet> bullet = fire("Tentacle2D");
    step(3);
    expectOneHitNear({-4, 0, 0});
    EXPECT_TRUE(bullet->object().isActive());
}

TEST_F(BulletTest, ALobBulgesTowardItsTargetAndFlattensWhenSteep) {
    const float diagonal = std::sqrt(0.5f);
    for (const auto& [place, rate] : {std::pair(Vec3(-1, 0, 0), 0.5f),
                                      {{0, -1, 0}, 0},
                                      {{0.5f, -std::sqrt(0.75f), 0}, 1.f / 3},
                                      {{0.5f, std::sqrt(0.75f), 0}, 1.f / 3}}) {
        aimAt(place);
        const auto bullet = fire("ParabolaBullet2D").as<ParabolaBullet2D>();
        const Vec3 expected = Vec3(place.x < 0 ? -diagonal : diagonal, diagonal, 0) * rate;
        EXPECT_LT(glm::distance(bullet->getBezierCenterPosition(1), expected), 1e-4f);
        EXPECT_ANY_THROW(bullet->initialize(Bullet::BulletData()));
        bullet->Dispose();
    }
    EXPECT_EQ(framesToHit(), 100);
}

TEST_F(BulletTest, ALobFollowsItsTargetToWhereItWasLastSeen) {
    fire("Arrow2D");
    target->setPosition({9, 9, 0});
    step(10);
    target->destroy();
    EXPECT_NEAR(framesToHit(), 20, 1);
    expectOneHitNear({9, 9, 0});
}

TEST_F(BulletTest, AnArrowFacesItsFlightEvenWhilePausedAndAnAxeSpins) {
    const Object& arrow = fire("Arrow2D")->object();
    const Object& axe = fire("Axe2D", R"(m_sprite="Picture")")->object();
    EXPECT_NEAR(arrow.eulerAngles().z, 135, 0.01f);
    step(23);
    const float falling = arrow.eulerAngles().z;
    EXPECT_GT(falling, 190);
    TimeHelper::pause();
    step(3);
    EXPECT_EQ(arrow.eulerAngles().z, falling);
    EXPECT_NEAR(axe.child(0).localEulerAngles().z, 720 - 700 * 24 * frameTime, 0.01f);
}

TEST_F(BulletTest, WithoutSpeedOrDamageABulletStillComesBack) {
    shot.moveSpeed = 0;
    shot.damageData = nullptr;
    EXPECT_FALSE(fire("Arrow2D")->object().isActive());
    EXPECT_THAT(takeFailures(), testing::ElementsAre(testing::HasSubstr("no damage record")));
}

} // namespace

} // namespace Zelnor
