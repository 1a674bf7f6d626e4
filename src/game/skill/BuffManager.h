#pragma once

#include "game/entity/EntityTypes.h"
#include "game/skill/BuffStats.h"
#include "zelnor/pool/PoolParticle.h"

namespace Game {

class Agent;
class BuffRow;

// The timed buffs of one unit. Different buffs add up, and the same one again only lasts longer.
class BuffManager : public Disposable {
public:
    // Drops every buff, and leaves the unit's stats as they are.
    void Dispose() override;
    void initialize(Agent& agent);
    void add(int buffId);
    // For when the unit's model has changed.
    void attachParticles();

    const BuffStats& buffStats() const { return m_buffStats; }

private:
    struct Buff {
        RoutineHandle coUpdate;
        Ref<PoolParticle> particle;
    };

    void loadEffect(const BuffRow& row);
    Routine coExpire(std::shared_ptr<const BuffRow> row);
    void updateAgentStats();

    Ref<Agent> m_agent;
    BuffStats m_buffStats;
    OrderedMap<int, Buff> m_buffs;
};

} // namespace Game
