/*
 * Tracks how far the player has come through the stages and, for each chapter, the progress of its
 * stages and the rewards taken. Clearing a new stage opens the one its table row names as next, so
 * the last cleared and last open ids move along the chain together. Loading checks these ids
 * against the stage table in a fixed order, as each repair builds on the one before it.
 */
#include "game/server/member/LocalChapter.h"

#include "game/server/member/SavedValues.h"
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
    // 0 stands for no stage cleared, and the checks below treat it as valid although it is no row
    // of the table.
    m_lastClearStageId = 0;
    enter(firstStageId, eStageDifficulty::Easy);
}

void LocalStageStatus::enter(int stageId, eStageDifficulty difficulty) {
    m_playingStageId = stageId;
    m_playingDifficulty = difficulty;
}

bool LocalStageStatus::clear(int stageId) {
    // Playing an old stage again changes nothing: with stage 3 cleared last, clearing 2 or 3 gives
    // false.
    if (stageId <= m_lastClearStageId)
        return false;
    m_lastClearStageId = stageId;
    // True only if a further stage opens. Clearing 4, whose next is 5, opens 5, while clearing the
    // end of the chain is recorded but gives false.
    return openNextStage();
}

void LocalStageStatus::checkValid() {
    const auto& stages = tableOf<StageTable>();
    // Mended first, because the first uncleared stage is worked out from this id.
    if (m_lastClearStageId != 0 && !stages.existRow(m_lastClearStageId))
        SavedValues::replace("last cleared stage", m_lastClearStageId, lastClearStageBefore(m_lastOpenStageId));
    // Behind the first stage not yet cleared, the player could never go on.
    if (const int firstUncleared = firstUnclearedStageId();
        !stages.existRow(m_lastOpenStageId) || m_lastOpenStageId < firstUncleared)
        SavedValues::replace("last open stage", m_lastOpenStageId, firstUncleared);
    checkNewStageOpen();
    // Comes after the open stage is mended, so the fallback is a stage of the table.
    if (!stages.existRow(m_playingStageId))
        SavedValues::replace("playing stage", m_playingStageId, m_lastOpenStageId);
    // The row is sought by stage and difficulty together, so the stage id must already be right.
    if (!GameTableHelper::instance().findRow(m_playingStageId, m_playingDifficulty))
        SavedValues::replace("playing difficulty", m_playingDifficulty, eStageDifficulty::Easy);
}

// The one whose next is the open one; as the ids count up along the chain, the highest at or below the saved one where
// the open one is not in the table either.
int LocalStageStatus::lastClearStageBefore(int openStageId) const {
    const auto& stages = tableOf<StageTable>();
    int highest = 0;
    // With a chain of 1, 2, 3 and open stage 3, the answer is 2. If the open stage is 1, no row
    // leads to it, and 0 says that nothing is cleared. If neither saved id is in the table and the
    // cleared one is 9, the answer is 3.
    for (const auto& row : stages.toList()) {
        if (stages.existRow(openStageId) && row->nextId() == openStageId)
            return row->id();
        if (row->id() <= m_lastClearStageId)
            highest = std::max(highest, row->id());
    }
    return stages.existRow(openStageId) ? 0 : highest;
}

int LocalStageStatus::firstUnclearedStageId() const {
    const auto row = m_lastClearStageId == 0 ? nullptr : rowOf<StageRow>(m_lastClearStageId);
    if (!row)
        return tableOf<StageTable>().firstRowId();
    // At the end of the chain there is no next stage, so the last one stays open even though it is
    // cleared.
    return row->nextId() > 0 ? row->nextId() : row->id();
}

void LocalStageStatus::checkNewStageOpen() {
    // The two ids are equal after the chain's last stage is cleared. Should the table later name a
    // stage after it, that stage is opened.
    if (m_lastOpenStageId == m_lastClearStageId)
        openNextStage();
}

bool LocalStageStatus::openNextStage() {
    const auto row = rowOf<StageRow>(m_lastClearStageId);
    // No row is found for 0, when nothing is cleared yet, and the end of the chain has no next id.
    // The open stage stays as it is in both cases.
    if (!row || row->nextId() <= 0)
        return false;
    m_lastOpenStageId = row->nextId();
    return true;
}

void LocalChapter::initialize(int id) {
    LocalMember::initialize(id);
    m_receivedRewards.assign(Define::CHAPTER_REWARD_COUNT, false);
}

void LocalStageProgress::checkValid() {
    SavedValues::clamp("open difficulty", m_lastOpenDifficulty, eStageDifficulty::Easy, eStageDifficulty::Hard);
    SavedValues::clamp("current difficulty", m_curDifficulty, eStageDifficulty::Easy, eStageDifficulty::Hard);
}

void LocalChapter::checkValid() {
    // Progress on a stage that has left the table goes too, so it no longer adds to
    // getClearDifficultyCount.
    SavedValues::leaveOutUnknown("stage progress", m_stageProgresses,
                                 [](int stageId) { return tableOf<StageTable>().existRow(stageId); });
    for (const auto& progress : m_stageProgresses)
        progress->checkValid();
    // A flag that is lost counts as a reward not yet taken.
    if (std::ssize(m_receivedRewards) < Define::CHAPTER_REWARD_COUNT) {
        // Told before the resize, while the old count can still be read.
        SavedValues::tellMended("count of a chapter's reward flags", std::ssize(m_receivedRewards),
                                Define::CHAPTER_REWARD_COUNT);
        // Flags already there keep their values. With 3 rewards, a list holding only true becomes
        // true, false, false.
        m_receivedRewards.resize(Define::CHAPTER_REWARD_COUNT, false);
    }
}

std::shared_ptr<LocalStageProgress> LocalChapter::getStageProgress(int stageId) {
    const auto progress = m_stageProgresses.findMember(stageId);
    // Never null, but asking about a stage for the first time adds an entry to the saved list.
    return progress ? progress : addStageProgress(stageId);
}

std::shared_ptr<LocalStageProgress> LocalChapter::addStageProgress(int stageId) {
    auto progress = std::make_shared<LocalStageProgress>();
    // The id is set before the entry is added, since getStageProgress finds entries by it.
    progress->initialize(stageId);
    m_stageProgresses.addMember(progress);
    return progress;
}

int LocalChapter::getClearDifficultyCount() const {
    int count = 0;
    // Stages without an entry add nothing, so there is no need to create entries before counting.
    for (const auto& progress : m_stageProgresses)
        count += progress->clearDifficultyCount();
    return count;
}

} // namespace Game
