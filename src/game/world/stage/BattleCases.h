#pragma once

#include "game/world/stage/StageSceneStateCase.h"

// The fight and its two ends.
namespace Game {

class Castle;

// The waves come and the units fight.
class StageSceneStateBattleCase : public StageSceneStateCase {
public:
    // Whether it resumes after a continue.
    void begin(const Args& args) override;
    void update(float dt) override;
    void end(int nextCase) override;

private:
    static void resume();
};

// Stills the field, and shows the losing side's castle and army fall.
class StageSceneStateBattleResultCase : public StageSceneStateCase {
public:
    void begin(const Args& args) override;
    void update(float dt) override;

private:
    virtual void playBgm() const = 0;
    virtual void openBattleResultWindow() const = 0;
    virtual Ref<Castle> getCastle() const = 0;
    virtual bool isTimeOut() const { return false; }
    virtual void setDeadEntities() const = 0;
    virtual void setExplosionEntities() const = 0;

    Routine coEvent() const;
};

class StageSceneStateBattleSuccessCase : public StageSceneStateBattleResultCase {
public:
    // Whether the player has outlasted the count-down.
    void begin(const Args& args) override;

private:
    void playBgm() const override;
    void openBattleResultWindow() const override;
    Ref<Castle> getCastle() const override;
    bool isTimeOut() const override { return m_isTimeOut; }
    void setDeadEntities() const override;
    void setExplosionEntities() const override;

    bool m_isTimeOut = false;
};

class StageSceneStateBattleFailCase : public StageSceneStateBattleResultCase {
    void playBgm() const override;
    void openBattleResultWindow() const override;
    Ref<Castle> getCastle() const override;
    void setDeadEntities() const override;
    void setExplosionEntities() const override;
};

} // namespace Game
