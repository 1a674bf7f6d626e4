#include "game/server/member/LocalChapter.h"

#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"

namespace Game {

void LocalStageStatus::describe(Fields<LocalStageStatus>& f) {
    f("m_lastOpenStageId", &LocalStageStatus::m_lastOpenStageId);
    f("m_lastClearStageId", &LocalStageStatus::m_lastClearStageId);
    f("m_playingStageId", &LocalStageStatus::m_playingStageId);
    f("m_playingDifficulty", &LocalStageStatus::m_playingDifficulty);
}

void LocalStageProgress::describe(Fields<LocalStageProgress>& f) {
    f("m_lastOpenDifficulty", &LocalStageProgress::m_lastOpenDifficulty);
    f("m_lastClearDifficulty", &LocalStageProgress::m_lastClearDifficulty);
    f("m_curDifficulty", &LocalStageProgress::m_curDifficulty);
    f("m_isReceivedFirstClearReward", &LocalStageProgress::m_isReceivedFirstClearReward);
}

void LocalChapter::describe(Fields<LocalChapter>& f) {
    f("m_receivedRewards", &LocalChapter::m_receivedRewards)("m_stageProgresses", &LocalChapter::m_stageProgresses);
}

void LocalStageStatus::initialize(int firstStageId) {
    m_lastOpenStageId = firstStageId;
    m_lastClearStageId = 0;
    enter(firstStageId, eStageDifficulty::Easy);
}

void LocalStageStatus::enter(int stageId, eStageDifficulty difficulty) {
    m_playingStageId = stageId;
    m_playingDifficulty = difficulty;
}

bool LocalStageStatus::clear(int stageId) {
    if (stageId <= m_lastClearStageId)
        return false;
    m_lastClearStageId = stageId;
    return openNextStage();
}

void LocalStageStatus::checkNewStageOpen() {
    if (m_lastOpenStageId == m_lastClearStageId)
        openNextStage();
}

bool LocalStageStatus::openNextStage() {
    const auto row = rowOf<StageRow>(m_lastClearStageId);
    if (!row || row->nextId() <= 0)
        return false;
    m_lastOpenStageId = row->nextId();
    return true;
}

void LocalChapter::initialize(int id) {
    LocalMember::initialize(id);
    m_receivedRewards.assign(Define::CHAPTER_REWARD_COUNT, false);
}

std::shared_ptr<LocalStageProgress> LocalChapter::getStageProgress(int stageId) {
    const auto progress = m_stageProgresses.findMember(stageId);
    return progress ? progress : addStageProgress(stageId);
}

std::shared_ptr<LocalStageProgress> LocalChapter::addStageProgress(int stageId) {
    auto progress = std::make_shared<LocalStageProgress>();
    progress->initialize(stageId);
    m_stageProgresses.addMember(progress);
    return progress;
}

int LocalChapter::getClearDifficultyCount() const {
    int count = 0;
    for (const auto& progress : m_stageProgresses)
        count += progress->clearDifficultyCount();
    return count;
}

} // namespace Game
