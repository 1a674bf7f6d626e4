/*
 * Checks how cleared stages open chapters and pay rewards, on small tables of two chapters and
 * four stages at most, so that percentages and sums can be worked out by hand. Progress is set
 * with markCleared() instead of playing battles. Rewards are then claimed by request, and
 * killServer() or restartServer() comes in between where a result has to survive in the save.
 */
#include "game/server/ServerTest.h"
#include "game/server/packet/ChapterPackets.h"
#include "game/table/battle/StageTables.h"

namespace Game {
namespace {

using testing::ElementsAre;
using enum eStageDifficulty;

// Stages 1 and 2 are chapter 1, which pays at 30, 60 and 100 percent. Stage 2 on Normal opens chapter 2.
class ChapterProtocolsTest : public ServerTest {
protected:
    ChapterProtocolsTest() {
        useTable("Chapter", {"1 0 0 0 0 0 1 30 1 60 10 100 100 0", "2 0 0 0 0 22 1 30 1 60 10 100 100 1"});
        useTable("Stage", {"1 1 1 0 1 2 0 0 1 25 0 2", "2 1 2 0 1 2 0 0 1 25 0 3", "3 2 1 0 1 2 0 0 1 25 0 0"});
        useTable("StageDifficulty", {"22 2 2 0 0 0 0 1 0 0 0 1 1"});
    }
};

TEST_F(ChapterProtocolsTest, AChapterOpensWithItsStageAndDifficulty) {
    EXPECT_FALSE(ask(Req_GetIsChapterLock{.chapterId = 1}).isLock);
    markCleared(2, Easy);
    EXPECT_TRUE(ask(Req_GetIsChapterLock{.chapterId = 2}).isLock);
    markCleared(2, Normal);
    markCleared(2, Easy);
    EXPECT_FALSE(ask(Req_GetIsChapterLock{.chapterId = 2}).isLock);

    const Res_GetChapterStatus status = ask(Req_GetChapterStatus{.chapterId = 1});
    // Clearing Easy again after Normal neither adds to the 2 difficulties cleared nor locks
    // chapter 2 again. The total of 6 is two stages with three difficulties each.
    EXPECT_EQ(status.chapter->getClearDifficultyCount(), 2);
    EXPECT_EQ(status.allDifficultyCount, 6);
    EXPECT_EQ(status.lastOpenChapterId, 2);
}

TEST_F(ChapterProtocolsTest, EachChapterRewardIsPaidOnce) {
    markCleared(1, Hard);
    markCleared(2, Easy);
    EXPECT_THAT(ask(Req_ReceiveChapterReward{}).chapterIds, ElementsAre(1));
    killServer();
    // Stage 1 on Hard counts for three difficulties and stage 2 on Easy for one. That makes 4 of
    // 6, or 66 percent, which passes 30 and 60 and pays 1 + 10 gems. Normal brings 5 of 6, or 83
    // percent, and pays nothing; Hard completes the chapter and adds 100.
    EXPECT_EQ(held(eCurrency::Gem), 11);
    markCleared(2, Normal);
    EXPECT_FALSE(ask(Req_ReceiveChapterReward{}).gem);
    markCleared(2, Hard);
    EXPECT_EQ(ask(Req_ReceiveChapterReward{}).gem->count(), 111);
}

TEST_F(ChapterProtocolsTest, TheFirstClearIsPaidOnceAndOnlyForAStageThatWasWon) {
    markCleared(2);
    EXPECT_EQ(errorOf(Req_ReceiveFirstStageClearReward{.stageId = 1}), Error::NotClearedStage);
    EXPECT_EQ(ask(Req_ReceiveFirstStageClearReward{.stageId = 2}).gem->count(), 25);
    killServer();
    EXPECT_EQ(errorOf(Req_ReceiveFirstStageClearReward{.stageId = 2}), Error::AlreadyReceivedReward);
    EXPECT_EQ(ask(Req_GetStageProgress{.stageId = 2}).stageProgress->lastClearDifficulty(), Easy);
}

TEST_F(ChapterProtocolsTest, AStageAddedAfterTheLastOneOpensOnLoading) {
    markCleared(2);
    markCleared(3);
    EXPECT_EQ(ask(Req_GetStageStatus{}).stageStatus->lastOpenStageId(), 3);
    // Stage 3 was the last one and already cleared, so no further win will open stage 4. The row
    // of stage 3 now ends in 4 instead of 0, and loading has to notice it.
    useTable("Stage", {"3 2 1 0 1 2 0 0 1 25 0 4", "4 2 2 0 1 2 0 0 1 25 0 0"});
    restartServer();
    EXPECT_EQ(ask(Req_GetStageStatus{}).stageStatus->lastOpenStageId(), 4);
}

TEST_F(ChapterProtocolsTest, UnknownIdsAreRefusedBeforeAnyChange) {
    const std::string before = wholeState();
    EXPECT_FALSE(ask(Req_GetChapter{.chapterId = 0}).chapter);
    EXPECT_EQ(errorOf(Req_GetChapter{.chapterId = 9}), Error::FailedFindRow);
    EXPECT_EQ(errorOf(Req_GetChapterStatus{.chapterId = 9}), Error::FailedFindRow);
    EXPECT_EQ(errorOf(Req_GetIsChapterLock{.chapterId = 0}), Error::FailedFindRow);
    EXPECT_EQ(errorOf(Req_GetStageProgress{.stageId = 9}), Error::FailedFindRow);
    EXPECT_EQ(errorOf(Req_ReceiveFirstStageClearReward{.stageId = -1}), Error::FailedFindRow);
    EXPECT_EQ(wholeState(), before);
}

} // namespace

} // namespace Game
