#pragma once

#include "game/goal/GameGoal.h"

namespace Game {

// The bottom of a unit's stack: shortly after it comes to the top, it decides what the unit does next.
class DefaultGoal : public GameGoal {
public:
    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
    void resume(bool& isEnd) override;
    void update(float dt, bool& isEnd) override;

protected:
    using GameGoal::GameGoal;
    virtual void setDefaultGoal() = 0;

private:
    void restartTimer();
};

// Stands and fights what comes near.
class HeroDefaultGoal : public DefaultGoal {
public:
    HeroDefaultGoal() : DefaultGoal(eGoal::HeroDefault) {}

protected:
    void setDefaultGoal() override;
};

// Heads for our castle, or in the idle mode for the hero.
class MonsterDefaultGoal : public DefaultGoal {
public:
    MonsterDefaultGoal();

protected:
    void setDefaultGoal() override;

private:
    bool m_isAFKScene;
};

// Searches once it is built.
class TowerDefaultGoal : public DefaultGoal {
public:
    TowerDefaultGoal() : DefaultGoal(eGoal::TowerDefault) {}

protected:
    void setDefaultGoal() override;
};

class CastleDefaultGoal : public DefaultGoal {
public:
    CastleDefaultGoal() : DefaultGoal(eGoal::CastleDefault) {}

protected:
    void setDefaultGoal() override { addEmptyGoal(); }
};

// Digs if the battle is on.
class MinerDefaultGoal : public DefaultGoal {
public:
    MinerDefaultGoal() : DefaultGoal(eGoal::MinerDefault) {}

protected:
    void setDefaultGoal() override;
};

// Heads for the monsters' castle.
class SoldierDefaultGoal : public DefaultGoal {
public:
    SoldierDefaultGoal() : DefaultGoal(eGoal::SoldierDefault) {}

protected:
    void setDefaultGoal() override;
};

} // namespace Game
