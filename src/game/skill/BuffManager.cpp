/*
 * Keeps a unit's timed buffs, with one map entry for each buff id and one running sum for each
 * stat. add() starts or restarts the timer, and a new buff also loads its effect and adds its
 * percents. When the timer runs out, coExpire() takes the same percents off again and drops the
 * entry.
 */
#include "game/skill/BuffManager.h"

#include "game/entity/Agent.h"
#include "game/helper/GamePoolHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/SkillTables.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {

void BuffManager::Dispose() {
    stopAllRoutines();
    for (const auto& [buffId, buff] : std::exchange(m_buffs, {}))
        if (buff.particle)
            buff.particle->Dispose();
    m_buffStats.clear();
    Disposable::Dispose();
}

void BuffManager::initialize(Agent& agent) {
    m_agent = agent;
}

void BuffManager::add(int buffId) {
    const auto row = rowOf<BuffRow>(buffId);
    if (!row)
        return;
    const bool isNew = m_buffs.insert(buffId, {});
    RoutineHandle& timer = m_buffs.at(buffId).coUpdate;
    timer.stop();
    // A repeat only replaces the timer. A 10 second buff added again after 4 seconds ends at 14,
    // with its percents counted once.
    timer = startRoutine(coExpire(row));
    if (!isNew)
        return;
    loadEffect(*row);
    for (const BuffRow::BuffStatus& status : row->e_buffStatus())
        m_buffStats.add(status.type, status.percent);
    updateAgentStats();
}

void BuffManager::loadEffect(const BuffRow& row) {
    if (row.effectId() <= 0)
        return;
    GamePoolHelper::getInstance()->pop<PoolParticle>(
        row.effectId(), boundTo(this, [this, buffId = row.id()](Ref<PoolParticle> particle) {
            if (!particle)
                return;
            Buff* buff = m_buffs.find(buffId);
            // The effect may arrive after its buff has ended, or after the buff was added again
            // and already has a particle. Either way the spare one is disposed of.
            if (!buff || buff->particle)
                return particle->Dispose();
            buff->particle = particle;
            GraphicHelper::setParent(m_agent->buff(), particle->object());
            particle->play(PoolParticle::ePlay::None, {});
        }));
}

void BuffManager::attachParticles() {
    for (const auto& [buffId, buff] : m_buffs)
        if (buff.particle)
            GraphicHelper::setParent(m_agent->buff(), buff.particle->object());
}

Routine BuffManager::coExpire(std::shared_ptr<const BuffRow> row) {
    co_await waitSeconds(row->effectDuration());
    for (const BuffRow::BuffStatus& status : row->e_buffStatus())
        m_buffStats.del(status.type, status.percent);
    updateAgentStats();
    if (const Ref<PoolParticle> particle = m_buffs.at(row->id()).particle)
        particle->Dispose();
    // Erased last, since the entry holds both the particle read above and this routine's own
    // handle.
    m_buffs.erase(row->id());
}

void BuffManager::updateAgentStats() {
    if (!Entity::checkIsDead(m_agent))
        m_agent->updateStats();
}

} // namespace Game
