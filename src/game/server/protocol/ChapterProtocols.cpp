/*
 * Answers the questions about chapters and stages and pays the gems for progress in them. Chapter
 * rewards depend on the share of stage difficulties cleared and are paid for the chapters noted
 * when battles were won. First-clear rewards are asked for stage by stage. In both cases a
 * received mark in the saved data keeps a reward from being paid twice.
 */
#include "game/server/data/CampaignDatas.h"
#include "game/server/packet/ChapterPackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/battle/StageTables.h"

namespace Game {
namespace {

// Chapter 0 is what comes before the first: it may be asked for, and is null.
bool isKnownChapter(int chapterId) {
    return chapterId == 0 || tableOf<ChapterTable>().existRow(chapterId);
}

struct LocalProtocolGetChapterStatus : LocalProtocol<Req_GetChapterStatus> {
    Response answer(const Request& req) override {
        // The status holds only a stage id, so the stage row is needed to tell which chapter was
        // opened last.
        const auto lastOpenStage = findRow<StageRow>(getStageStatus()->lastOpenStageId());
        if (!isKnownChapter(req.chapterId) || !lastOpenStage)
            return error(eLocalProtocolError::FailedFindRow);
        return {.chapter = getData<LocalChapterData>().findChapter(req.chapterId),
                .allDifficultyCount = tableOf<StageTable>().getAllDifficultyCount(req.chapterId),
                .lastOpenChapterId = lastOpenStage->chapterId()};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetChapterStatus);

struct LocalProtocolGetIsChapterLock : LocalProtocol<Req_GetIsChapterLock> {
    Response answer(const Request& req) override {
        const auto row = findRow<ChapterRow>(req.chapterId);
        if (!row)
            return error(eLocalProtocolError::FailedFindRow);
        // A chapter with at least one clear stays open, whatever its unlock condition says now.
        // The row was found above, so findChapter is asked only for a chapter in the table.
        const bool isBegun = getData<LocalChapterData>().findChapter(req.chapterId)->getClearDifficultyCount() > 0;
        // An unlock id of 0 means the chapter has no condition.
        if (isBegun || row->unlockStageDifficultyId() == 0)
            return {.isLock = false};
        const auto unlock = rowOf<StageDifficultyRow>(row->unlockStageDifficultyId());
        // With a condition whose row is not found, the chapter stays locked rather than opening by
        // accident.
        return {.isLock = !unlock || !isStageClear(unlock->stageId(), unlock->difficulty())};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetIsChapterLock);

struct LocalProtocolGetChapter : LocalProtocol<Req_GetChapter> {
    Response answer(const Request& req) override {
        if (!isKnownChapter(req.chapterId))
            return error(eLocalProtocolError::FailedFindRow);
        return {.chapter = getData<LocalChapterData>().findChapter(req.chapterId)};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetChapter);

struct LocalProtocolReceiveChapterReward : LocalProtocol<Req_ReceiveChapterReward> {
    Response answer(const Request&) override {
        Response res;
        auto& chapters = getData<LocalChapterData>();
        // These ids were noted by won battles. One whose chapter row is not found is passed over
        // without stopping the others.
        for (const int chapterId : chapters.e_successChapterIds())
            if (const auto row = findRow<ChapterRow>(chapterId))
                payDueRewards(*row, *chapters.findChapter(chapterId), res);
        // Emptied only after the loop, which is still reading the ids until then. Rewards not yet
        // due are not lost, since another win notes the chapter again.
        chapters.clearSuccessChapterIds();
        return res;
    }

    static void payDueRewards(const ChapterRow& row, LocalChapter& chapter, Response& res) {
        const int allCount = tableOf<StageTable>().getAllDifficultyCount(row.id());
        // The division drops the remainder: 2 of 3 cleared is 200 / 3, or 66, which does not reach
        // a threshold of 67. Multiplying first matters, because 2 / 3 alone would be 0. A chapter
        // without stages counts as 0 percent and avoids a division by zero.
        const int percent = allCount > 0 ? chapter.getClearDifficultyCount() * 100 / allCount : 0;
        // The steps are judged one by one, so a jump in progress can pay several at once: at 100
        // percent, any step not yet received with a threshold up to 100 is paid.
        for (int index = 0; index < Define::CHAPTER_REWARD_COUNT; ++index) {
            if (percent < row.getReward(index).percent || chapter.isReceivedReward(index))
                continue;
            res.gem = addCurrency(eCurrency::Gem, row.getReward(index).gem);
            // Marked right after the payment, so the next win in the same chapter skips this step.
            chapter.setReceivedReward(index);
            res.chapterIds.insert(row.id());
        }
    }
};
REGISTER_PROTOCOL(LocalProtocolReceiveChapterReward);

struct LocalProtocolGetStageStatus : LocalProtocol<Req_GetStageStatus> {
    Response answer(const Request&) override { return {.stageStatus = getStageStatus()}; }
};
REGISTER_PROTOCOL(LocalProtocolGetStageStatus);

struct LocalProtocolGetStageProgress : LocalProtocol<Req_GetStageProgress> {
    Response answer(const Request& req) override {
        // Null here is taken to mean an unknown stage.
        const auto progress = getStageProgress(req.stageId);
        if (!progress)
            return error(eLocalProtocolError::FailedFindRow);
        return {.stageStatus = getStageStatus(), .stageProgress = progress};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetStageProgress);

struct LocalProtocolReceiveFirstStageClearReward : LocalProtocol<Req_ReceiveFirstStageClearReward> {
    Response answer(const Request& req) override {
        const auto progress = getStageProgress(req.stageId);
        if (!progress)
            return error(eLocalProtocolError::FailedFindRow);
        // An uncleared stage and a reward already received are kept apart, so the player can be
        // told which it is.
        if (!isStageClear(req.stageId))
            return error(eLocalProtocolError::NotClearedStage);
        if (progress->isReceivedFirstClearReward())
            return error(eLocalProtocolError::AlreadyReceivedReward);
        // Set only once all the refusals are behind, so a refused request leaves the reward still
        // to be had.
        progress->setReceivedFirstClearReward(true);
        return {.gem = addCurrency(eCurrency::Gem, rowOf<StageRow>(req.stageId)->rewardGemFirstClear())};
    }
};
REGISTER_PROTOCOL(LocalProtocolReceiveFirstStageClearReward);

} // namespace
} // namespace Game
