/*
 * Times two costs over crowds of units: searching a quadtree for targets and running stacks of
 * goals. Each benchmark starts an Application first and does its filling or queuing ahead of the
 * timed loop, so that just the searches or the agents' updates are measured.
 */
#include "engine/app/Application.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "game/common/EntityEnums.h"
#include "game/quadtree/GameQuadTreeHelper.h"
#include "zelnor/ai/GoalAgent.h"
#include "zelnor/quadtree/QuadTreeEmptyEntity.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Game;

struct Monster : QuadTreeEmptyEntity {
    std::int64_t uuid() const override { return id; }

    std::int64_t id = 0;
};

Vec3 anywhere() {
    // Stays 0.1 short of half the 60 by 40 region on each side, so that no point falls on its
    // border.
    return {service<Random>().range(-29.9f, 29.9f), service<Random>().range(-19.9f, 19.9f), 0};
}

// A soldier's search for targets among 1,000 enemies on a 60 x 40 map. The argument is the cap: the game's, and none.
void QuadTreeSearch(benchmark::State& state) {
    Application app({});
    const Template source(XmlNode::parse("QuadTree.xml", R"(<Object><GameQuadTreeHelper m_regionCollider="Region"/>
        <Object name="Region"><CuboidCollider size="60 40 1"/></Object></Object>)"));
    const Ref<GameQuadTreeHelper> tree = source.instantiate()->get<GameQuadTreeHelper>();
    Logx::setLevel(Logx::eLevel::Error);
    tree->initialize();

    std::vector<Monster> monsters(1000);
    // The search positions are drawn ahead of time, which keeps the random draws out of the
    // measured loop.
    std::vector<Vec3> places;
    for (Monster& monster : monsters) {
        places.push_back(anywhere());
        // The place was pushed just before, so the ids run from 1 to 1000 and no two monsters
        // share one.
        monster.id = std::ssize(places);
        monster.setTeam(eTeam::B);
        monster.setType(eEntity::Monster);
        monster.setPosition(anywhere());
        tree->updateEntityPosition(monster);
    }
    const std::vector<int> types{toInt(eEntity::MonsterCastle), toInt(eEntity::Monster), toInt(eEntity::MonsterTower)};
    const int cap = static_cast<int>(state.range());
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(tree->searchEntityUuids(eTeam::B, types, places[next++ % 1000], 4, 4, true, cap));
}
BENCHMARK(QuadTreeSearch)->Arg(10)->Arg(-1)->Unit(benchmark::kMicrosecond);

// Lasts a third of a second, or if it is the default goal queues one that does.
struct TimedGoal : Goal {
    explicit TimedGoal(int type) {
        m_goalType = type;
        initUpdateTimer(0.3f);
    }
    void update(float dt, bool& isEnd) override {
        // Type 1 queues a goal of type 2 and does not end itself. Type 2 ends once its timer has
        // run 0.3 s, which is about nine updates at the 1/30 s that GoalStacks passes in.
        if (m_goalType == 1)
            addGoal(std::make_shared<TimedGoal>(2));
        else
            isEnd = m_updateTimer->update(dt);
    }
};

// One frame of 1,200 units.
void GoalStacks(benchmark::State& state) {
    Application app({});
    Logx::setLevel(Logx::eLevel::Error);
    std::vector<GoalAgent> agents(1200);
    for (GoalAgent& agent : agents)
        agent.initialize(1, std::make_shared<TimedGoal>(1));
    for (auto _ : state)
        for (GoalAgent& agent : agents)
            agent.update(1.f / 30);
}
BENCHMARK(GoalStacks)->Unit(benchmark::kMicrosecond);

} // namespace
