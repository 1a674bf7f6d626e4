/*
 * Keeps saved campaign progress in line with the stage and chapter tables, and adds chapter
 * records on demand.
 */
#include "game/server/data/CampaignDatas.h"

#include "game/server/member/SavedValues.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"

namespace Game {

void LocalChapterData::describe(Fields<LocalChapterData>& f) {
    f("m_chapters", &LocalChapterData::m_chapters)("m_successChapterIds", &LocalChapterData::m_successChapterIds);
}

void LocalStageData::describe(Fields<LocalStageData>& f) {
    f("m_stageStatus", &LocalStageData::m_stageStatus);
}

void LocalChapterData::checkValid() {
    // Unknown chapters go first, so that the loop below checks only those the table still has.
    SavedValues::leaveOutUnknown("chapter", m_chapters, [](int id) { return tableOf<ChapterTable>().existRow(id); });
    for (const auto& chapter : m_chapters)
        chapter->checkValid();
}

std::shared_ptr<LocalChapter> LocalChapterData::findChapter(int chapterId) {
    auto chapter = m_chapters.findMember(chapterId);
    if (!chapter && chapterId != 0) {
        chapter = std::make_shared<LocalChapter>();
        // The id is given before the chapter joins the list, where findMember looks chapters up by
        // it.
        chapter->initialize(chapterId);
        m_chapters.addMember(chapter);
    }
    return chapter;
}

void LocalStageData::create(LocalDataHelper& helper, std::string name) {
    LocalData::create(helper, std::move(name));
    // A new block starts from the first row of the stage table, so the tables must be loaded by
    // then.
    m_stageStatus->initialize(tableOf<StageTable>().firstRowId());
}

} // namespace Game
