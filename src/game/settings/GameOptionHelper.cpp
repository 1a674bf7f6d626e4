#include "game/settings/GameOptionHelper.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/AccountPackets.h"

namespace Game {

void GameOptionHelper::initialize() {
    fetch();
    // Or the next save would write the old options over the restored ones.
    m_cloudLoads = GameLocalDataHelper::getInstance()->datasReplaced.subscribe([this] { fetch(); });
}

void GameOptionHelper::fetch() {
    GameLocalDataHelper::getInstance()->requestGetGameOption([this](auto option) { m_gameOption = std::move(option); });
}

void GameOptionHelper::save() const {
    GameLocalDataHelper::getInstance()->request(Req_SetGameOption{.gameOption = m_gameOption});
}

} // namespace Game
