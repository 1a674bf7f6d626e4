/*
 * Finds the active one among several tutorials, marks one as complete and lists the completed
 * ones.
 */
#pragma once

#include "game/common/ProgressEnums.h"
#include "game/server/packet/GamePacket.h"

// Which tutorials are due and which are done.
namespace Game {

struct Res_IsActiveTutorial : Res_LocalData {
    eTutorialId tutorialId{};
    // Test this before tutorialId, which is zero when nothing has set it.
    bool isActive = false;
    TRACED(tutorialId, isActive);
};
// The order of the ids matters: if 3 and 5 are both active, a list of 5, 3 is answered with 5.
struct Req_IsActiveTutorial : GameRequest<eLocalProtocol::IsActiveTutorial, Res_IsActiveTutorial> {
    // The answer names the first that is active.
    std::vector<eTutorialId> tutorialIds;
    int enterStageId = 0;
    TRACED(tutorialIds, enterStageId);
};

struct Res_SetCompleteTutorial : Res_LocalData {};
struct Req_SetCompleteTutorial : GameRequest<eLocalProtocol::SetCompleteTutorial, Res_SetCompleteTutorial> {
    eTutorialId tutorialId{};
    TRACED(tutorialId);
};

struct Res_GetCompletedTutorials : Res_LocalData {
    // Holds ints, while the other records use eTutorialId.
    OrderedSet<int> completedIds;
    TRACED(completedIds);
};
struct Req_GetCompletedTutorials : GameRequest<eLocalProtocol::GetCompletedTutorials, Res_GetCompletedTutorials> {};

} // namespace Game
