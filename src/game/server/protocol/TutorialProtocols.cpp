/*
 * Tells which tutorial is active for a stage, and records and lists the completed ones in
 * LocalTutorialData.
 */
#include "game/server/data/PlayerDatas.h"
#include "game/server/packet/TutorialPackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/system/TutorialTables.h"

namespace Game {
namespace {

struct LocalProtocolIsActiveTutorial : LocalProtocol<Req_IsActiveTutorial> {
    Response answer(const Request& req) override {
        // The order of the request decides: the first active tutorial is returned and the rest
        // aren't asked about. With none active, or an empty list, the reply keeps its defaults.
        for (const eTutorialId id : req.tutorialIds)
            if (isActiveTutorial(id, req.enterStageId))
                return {.tutorialId = id, .isActive = true};
        return {};
    }
};
REGISTER_PROTOCOL(LocalProtocolIsActiveTutorial);

struct LocalProtocolSetCompleteTutorial : LocalProtocol<Req_SetCompleteTutorial> {
    Response answer(const Request& req) override {
        // An id without a table row is refused, so that it never gets among the completed ones.
        if (!findRow<TutorialRow>(req.tutorialId))
            return error(eLocalProtocolError::FailedFindRow);
        getData<LocalTutorialData>().setComplete(req.tutorialId);
        return {};
    }
};
REGISTER_PROTOCOL(LocalProtocolSetCompleteTutorial);

struct LocalProtocolGetCompletedTutorials : LocalProtocol<Req_GetCompletedTutorials> {
    Response answer(const Request&) override {
        return {.completedIds = getData<LocalTutorialData>().getCompletedHashIds()};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetCompletedTutorials);

} // namespace
} // namespace Game
