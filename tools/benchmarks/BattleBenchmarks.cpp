#include "engine/app/Application.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Random.h"
#include "engine/core/TempFolder.h"
#include "game/app/CommandLine.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/character/Monster.h"
#include "game/entity/character/Soldier.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/world/SceneStates.h"
#include "game/world/stage/StageScene.h"
#include "game/world/stage/WaveSystem.h"

#include <benchmark/benchmark.h>

namespace Game {

namespace {

constexpr float frameTime = 1.f / 30;

// A real stage, on which pairs of soldiers and monsters of every kind trade blows all over a field around its middle.
class Brawl {
public:
    Brawl(int unitCount, Vec2 halfField) : m_app(options()) {
        service<Scenes>().load("Init");
        stepUntil([] {
            const auto stage = WorldScene::instance<StageScene>();
            return stage && stage->isCurStateMachineCase(eStageSceneState::IntroEvent);
        });
        stepSeconds(8);
        GameLocalDataHelper::getInstance()->requestBeginBattle();
        WaveSystem::instance()->end();
        Random random;
        for (int pair = 0; pair < unitCount / 2; ++pair) {
            const Vec3 position(random.range(-halfField.x, halfField.x), random.range(-halfField.y, halfField.y), 0);
            add<Soldier>(eResource::Soldier, Soldier::SoldierData(), 1 + pair % 4, position);
            add<Monster>(eResource::Monster, Monster::MonsterData(), 1 + pair % 4, position + Vec3(0.7f, 0, 0));
            m_units.back()->addAttackTargetGoal(m_units.end()[-2]->uuid());
            m_units.end()[-2]->addAttackTargetGoal(m_units.back()->uuid());
        }
        stepSeconds(5);
    }

    void step() {
        // So that the crowd keeps its size.
        for (const Ref<Agent>& unit : m_units)
            unit->stats().setHealth(unit->stats().maxHealth());
        m_app.step(frameTime);
    }

    auto countAttacking() const {
        return std::ranges::count_if(m_units, [](Ref<Agent> unit) { return unit->isCurMotion(eEntityMotion::Attack); });
    }

private:
    AppOptions options() const {
        AppOptions options = defaultAppOptions();
        options.dataFolder = m_folder.path();
        return options;
    }

    template <class T, class Data>
    void add(eResource resource, Data data, int id, Vec3 position) {
        data.id = id;
        data.level = 1;
        data.isMonster = resource == eResource::Monster;
        data.team = data.isMonster ? eTeam::B : eTeam::A;
        data.position = position;
        EntityHelper::instance()->createEntity<T>(resource, data, [&](Ref<T> unit) {
            LocalStats tough = unit->stats().baseStats();
            tough.setStat(eStat::Health, "100000", LocalValue::eValue::Int);
            unit->upgrade(1, tough, {});
            m_units.push_back(unit);
        });
    }

    void stepSeconds(float seconds) {
        for (float time = 0; time < seconds; time += frameTime)
            step();
    }

    void stepUntil(bool (*isReached)()) {
        for (int frame = 0; !isReached(); ++frame) {
            if (frame > 100'000)
                fail("the game did not reach its first stage");
            step();
        }
    }

    TempFolder m_folder;
    Application m_app;
    std::vector<Ref<Agent>> m_units;
};

void run(benchmark::State& state, Brawl& brawl) {
    for (auto _ : state)
        brawl.step();
    state.counters["attacking"] = static_cast<double>(brawl.countAttacking());
}

// One whole frame, without drawing, with all units on the same field. The budget is 1 ms for 300 units, and five
// times that for 1,200.
void Battle(benchmark::State& state) {
    Brawl brawl(static_cast<int>(state.range(0)), {8, 7});
    run(state, brawl);
}
BENCHMARK(Battle)->Arg(300)->Arg(1200)->Arg(4800)->Iterations(600)->Unit(benchmark::kMillisecond);

// The same with as many units to a square unit whatever their number: the field grows with its square root, and 4,800
// fill the quadtree's region. A fourfold crowd may cost at most five times as much.
void SpreadBattle(benchmark::State& state) {
    const auto unitCount = static_cast<int>(state.range(0));
    Brawl brawl(unitCount, Vec2(24, 21) * std::sqrt(static_cast<float>(unitCount) / 4800));
    run(state, brawl);
}
BENCHMARK(SpreadBattle)->Arg(300)->Arg(1200)->Arg(4800)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Game
