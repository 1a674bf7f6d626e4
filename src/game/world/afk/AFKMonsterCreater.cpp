/*
 * Picks and spawns the monster of a round and fits the camera to it. Whether the round is a boss's
 * decides both the view size and the random pick. The stats come in two steps: a base for the
 * monster's and attack's type with the monster's own speed and reach, then a raise by the round's
 * percentage.
 */
#include "game/world/afk/AFKMonsterCreater.h"

#include "engine/render/Camera.h"
#include "game/entity/EntityHelper.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/MonsterTables.h"
#include "game/table/lobby/AFKTables.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(AFKMonsterCreater);

namespace {

// Those of its kind, with its own speed and reach.
LocalStats baseStatsOf(const MonsterRow& row) {
    LocalStats stats = tableOf<AFKMonsterTable>().findRow(row.monsterType(), row.attackType())->stats();
    // Taken at level 1, since growth comes from the round's percentage and not from a level.
    const LocalStats own = row.getStats(1);
    for (const eStat stat : {eStat::MoveSpeed, eStat::AttackRange})
        if (const LocalValue* value = own.getLocalValue(stat))
            stats.addStat(stat, *own.getValue(stat), value->type());
    return stats;
}

LocalStats raisedBy(const LocalStats& base, int percentage) {
    LocalStats stats = base;
    // Walks base rather than stats, which changes inside the loop, so each gain is reckoned from
    // the unraised value.
    for (const auto& [stat, value] : base.e_values()) {
        const bool isWhole = value.type() != LocalValue::eValue::Float;
        const float amount = isWhole ? static_cast<float>(base.getIntValue(stat)) : base.getFloatValue(stat);
        const float gain = amount * static_cast<float>(percentage) / 100;
        // Stats that are not Float gain whole numbers, cut towards zero: 15 percent of 50 is 7.5
        // and adds 7, while 15 percent of 5 is 0.75 and adds nothing. A Float stat of 50 gains the
        // full 7.5.
        stats.addStat(stat, isWhole ? std::to_string(static_cast<int>(gain)) : fmt::to_string(gain), value.type());
    }
    return stats;
}

} // namespace

void AFKMonsterCreater::loadMonster(int round) {
    const auto& settings = tableOf<AFKSettingTable>();
    const bool isBoss = settings.isBossMonster(round);
    changeOrthographicSize(isBoss);
    Logx::trace("AFK Monster Ability percentage isBoss {0}", isBoss);

    const auto row = tableOf<MonsterTable>().findRandMonsterRow(isBoss);
    const int percentage = settings.incAbilityPercentage(round);
    Logx::trace("AFK Monster Ability percentage round {0} value {1}", round, percentage);
    EntityHelper::instance()->spawnAFKMonster(row->id(), m_monsterPosition->position(),
                                              raisedBy(baseStatsOf(*row), percentage));
}

void AFKMonsterCreater::changeOrthographicSize(bool isBoss) {
    // Ends a camera move still under way from an earlier round, or two routines would pull the
    // size towards different targets.
    stopAllRoutines();
    startRoutine(coChangeOrthographicSize(isBoss));
}

Routine AFKMonsterCreater::coChangeOrthographicSize(bool isBoss) {
    const auto sizes = GameSettings::instance()->afk().orthographicSize;
    const Ref<Camera> camera = Camera::main();
    const float target = sizes.getSize(isBoss);
    // Carried from frame to frame by smoothDamp, so it must live outside the loop. Each new move
    // starts from rest.
    float velocity = 0;
    // Smoothing only closes in on the target, so a small tolerance ends the loop. A camera already
    // at its size skips it.
    while (std::abs(camera->orthographicSize - target) > 1e-6f) {
        camera->orthographicSize =
            smoothDamp(camera->orthographicSize, target, velocity, sizes.smoothTime, TimeHelper::deltaTime());
        co_await nextFrame();
    }
}

} // namespace Game
