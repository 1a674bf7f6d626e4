/*
 * Holds the player's campaign progress in two saved blocks, one for chapters and one for the stage
 * status. Each block's key gives the name under which GameLocalDataHelper registers and finds it.
 */
#pragma once

#include "game/server/data/eLocalData.h"
#include "game/server/member/LocalChapter.h"

namespace Game {

class LocalChapterData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Chapter;

    static void describe(Fields<LocalChapterData>& f);

    void checkValid() override;

    // Adds it when it is missing; null for id 0.
    std::shared_ptr<LocalChapter> findChapter(int chapterId);

    // The chapters with a win since their rewards were last looked at.
    const OrderedSet<int>& e_successChapterIds() const { return m_successChapterIds; }
    // A set, so a second win in the same chapter changes nothing until the ids are cleared.
    void addSuccessChapterId(int chapterId) { m_successChapterIds.insert(chapterId); }
    void clearSuccessChapterIds() { m_successChapterIds.clear(); }

private:
    LocalMembers<LocalChapter> m_chapters;
    OrderedSet<int> m_successChapterIds;
};

class LocalStageData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Stage;

    static void describe(Fields<LocalStageData>& f);

    void create(LocalDataHelper& helper, std::string name) override;
    void checkValid() override { m_stageStatus->checkValid(); }

    const std::shared_ptr<LocalStageStatus>& stageStatus() const { return m_stageStatus; }
    // Compares plain ids: with 12 as the last cleared stage, 12 gives false and 13 gives true.
    bool isLock(int stageId) const { return stageId > m_stageStatus->lastClearStageId(); }

private:
    // Made together with the block, since create and checkValid use it without a null check.
    std::shared_ptr<LocalStageStatus> m_stageStatus = std::make_shared<LocalStageStatus>();
};

} // namespace Game
