#pragma once

#include "game/world/stage/StageSceneStateCase.h"

// The states that lead into a battle, or back into one.
namespace Game {

// Builds the stage and goes on to Ready at once.
class StageSceneStateInitCase : public StageSceneStateCase {
public:
    // The stage id, the stage difficulty id, the eStageEnterStatus, and whether an encouraging card is due.
    void begin(const Args& args) override;
};

// While the loading screen opens.
class StageSceneStateReadyCase : public StageSceneStateCase {
public:
    void begin(const Args& args) override;
    void update(float dt) override;
    void end(int nextCase) override;
};

// Sweeps the camera from the enemy's castle to ours, then waits for the player.
class StageSceneStateIntroEventCase : public StageSceneStateCase {
public:
    void begin(const Args& args) override;
    void update(float dt) override;

private:
    Routine coEvent() const;
    static void checkTutorial();
};

// Enters the stage anew.
class StageSceneStateRetryCase : public StageSceneStateCase {
public:
    // Whether an encouraging card is due.
    void begin(const Args& args) override;

private:
    static void requestEnterStage(int stageId, eStageDifficulty difficulty, bool isEncourageCard);
};

// Rebuilds our castle after a defeat and resumes the battle.
class StageSceneStateContinueCase : public StageSceneStateCase {
public:
    void begin(const Args& args) override;

private:
    Routine coBattle();
};

} // namespace Game
