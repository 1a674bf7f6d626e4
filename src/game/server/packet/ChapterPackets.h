/*
 * Reads the state of chapters and stages and pays their rewards. Most queries take the id of a
 * chapter or stage, while Req_GetStageStatus takes none. The records come as shared pointers,
 * which are null until set.
 */
#pragma once

#include "game/server/member/LocalChapter.h"
#include "game/server/packet/GamePacket.h"

// Progress through the chapters and their stages.
namespace Game {

// A chapter of 10 stages gives an allDifficultyCount of 3 * 10 = 30.
struct Res_GetChapterStatus : Res_GameData {
    std::shared_ptr<LocalChapter> chapter;
    // Three for each stage.
    int allDifficultyCount = 0;
    int lastOpenChapterId = 0;
    TRACED(chapter, allDifficultyCount, lastOpenChapterId);
};
struct Req_GetChapterStatus : GameRequest<eLocalProtocol::GetChapterStatus, Res_GetChapterStatus> {
    int chapterId = 0;
    TRACED(chapterId);
};

struct Res_GetIsChapterLock : Res_GameData {
    // False by default, so an answer left unfilled reads as an open chapter.
    bool isLock = false;
    TRACED(isLock);
};
struct Req_GetIsChapterLock : GameRequest<eLocalProtocol::GetIsChapterLock, Res_GetIsChapterLock> {
    int chapterId = 0;
    TRACED(chapterId);
};

struct Res_GetChapter : Res_GameData {
    std::shared_ptr<LocalChapter> chapter;
    TRACED(chapter);
};
struct Req_GetChapter : GameRequest<eLocalProtocol::GetChapter, Res_GetChapter> {
    int chapterId = 0;
    TRACED(chapterId);
};

// The request names no chapter, so one claim can pay for several. If chapters 2 and 3 pay, the set
// holds 2 and 3, with a single gem record for both. If none pays, the set is empty and gem must
// not be dereferenced.
struct Res_ReceiveChapterReward : Res_GameData {
    // The chapters that paid.
    OrderedSet<int> chapterIds;
    // Null when nothing was paid.
    LocalItemPtr gem;
    TRACED(chapterIds, gem);
};
struct Req_ReceiveChapterReward : GameRequest<eLocalProtocol::ReceiveChapterReward, Res_ReceiveChapterReward> {};

struct Res_GetStageStatus : Res_GameData {
    std::shared_ptr<LocalStageStatus> stageStatus;
    TRACED(stageStatus);
};
struct Req_GetStageStatus : GameRequest<eLocalProtocol::GetStageStatus, Res_GetStageStatus> {};

// Gives the status along with the progress of the one stage that was asked for.
struct Res_GetStageProgress : Res_GameData {
    std::shared_ptr<LocalStageStatus> stageStatus;
    std::shared_ptr<LocalStageProgress> stageProgress;
    TRACED(stageStatus, stageProgress);
};
struct Req_GetStageProgress : GameRequest<eLocalProtocol::GetStageProgress, Res_GetStageProgress> {
    int stageId = 0;
    TRACED(stageId);
};

struct Res_ReceiveFirstStageClearReward : Res_GameData {
    LocalItemPtr gem;
    TRACED(gem);
};
struct Req_ReceiveFirstStageClearReward
    : GameRequest<eLocalProtocol::ReceiveFirstStageClearReward, Res_ReceiveFirstStageClearReward> {
    int stageId = 0;
    TRACED(stageId);
};

} // namespace Game
