#pragma once

#include "game/common/StageEnums.h"
#include "zelnor/store/LocalMember.h"

namespace Game {
using namespace Zelnor;

// How far along the chain of stages the player is.
class LocalStageStatus {
public:
    static void describe(Fields<LocalStageStatus>& f);

    int lastOpenStageId() const { return m_lastOpenStageId; }
    int lastClearStageId() const { return m_lastClearStageId; }
    // The stage last entered.
    int playingStageId() const { return m_playingStageId; }
    eStageDifficulty playingDifficulty() const { return m_playingDifficulty; }

    void initialize(int firstStageId);
    void enter(int stageId, eStageDifficulty difficulty);
    // Whether that opened a new stage.
    bool clear(int stageId);
    // Takes the difficulty from the stage's own progress.
    bool isClear(int stageId, eStageDifficulty lastClearDifficulty) const {
        return lastClearDifficulty != eStageDifficulty::None && stageId <= m_lastClearStageId;
    }
    // Opens the stage that a newer table has put after the player's last.
    void checkNewStageOpen();
    // On loading: stages that the table lacks, and a last open stage behind the last cleared one, give way to those of
    // the player's progress; then checkNewStageOpen.
    void checkValid();

private:
    bool openNextStage();
    int firstUnclearedStageId() const;
    int lastClearStageBefore(int openStageId) const;

    int m_lastOpenStageId = 1;
    int m_lastClearStageId = 1;
    int m_playingStageId = 1;
    eStageDifficulty m_playingDifficulty = eStageDifficulty::None;
};

// The difficulties of one stage that are open and cleared. Neither ever goes down.
class LocalStageProgress : public LocalMember {
public:
    static void describe(Fields<LocalStageProgress>& f);

    eStageDifficulty lastOpenDifficulty() const { return m_lastOpenDifficulty; }
    void setLastOpenDifficulty(eStageDifficulty difficulty) {
        m_lastOpenDifficulty = std::max(m_lastOpenDifficulty, difficulty);
    }
    eStageDifficulty lastClearDifficulty() const { return m_lastClearDifficulty; }
    void setLastClearDifficulty(eStageDifficulty difficulty) {
        m_lastClearDifficulty = std::max(m_lastClearDifficulty, difficulty);
    }
    eStageDifficulty curDifficulty() const { return m_curDifficulty; }
    int clearDifficultyCount() const { return toInt(m_lastClearDifficulty); }
    bool isReceivedFirstClearReward() const { return m_isReceivedFirstClearReward; }
    void setReceivedFirstClearReward(bool isReceived) { m_isReceivedFirstClearReward = isReceived; }
    // The open and the current difficulty are ones that can be played, never None.
    void checkValid();

private:
    eStageDifficulty m_lastOpenDifficulty = eStageDifficulty::Easy;
    eStageDifficulty m_lastClearDifficulty = eStageDifficulty::None;
    eStageDifficulty m_curDifficulty = eStageDifficulty::Easy;
    bool m_isReceivedFirstClearReward = false;
};

// A chapter's rewards, and the progress of those of its stages that have been asked for.
class LocalChapter : public LocalMember {
public:
    static void describe(Fields<LocalChapter>& f);

    void initialize(int id) override;

    // Adds it when it is missing.
    std::shared_ptr<LocalStageProgress> getStageProgress(int stageId);
    int getClearDifficultyCount() const;
    bool isAllClear(int allDifficultyCount) const { return getClearDifficultyCount() >= allDifficultyCount; }
    bool isReceivedReward(int index) const { return m_receivedRewards.at(index); }
    void setReceivedReward(int index) { m_receivedRewards.at(index) = true; }
    // Leaves out the progress of stages that no table has, and gives every reward its flag.
    void checkValid();

private:
    std::shared_ptr<LocalStageProgress> addStageProgress(int stageId);

    std::vector<bool> m_receivedRewards;
    LocalMembers<LocalStageProgress> m_stageProgresses;
};

} // namespace Game
