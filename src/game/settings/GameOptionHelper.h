#pragma once

#include "engine/core/Signal.h"
#include "game/server/member/LocalGameOption.h"
#include "zelnor/common/PlainSingleton.h"

namespace Game {
using namespace Zelnor;

// The player's options. A change is in force at once, and is written by save().
class GameOptionHelper : public PlainSingleton<GameOptionHelper> {
public:
    // After the local server's, and before anything else here.
    void initialize();

    const std::shared_ptr<LocalGameOption>& gameOption() const { return m_gameOption; }
    void changeSfxValue(float volume) { m_gameOption->setSfxVolume(volume); }
    void changeBgmValue(float volume) { m_gameOption->setBgmVolume(volume); }
    void setGameQuality(eGraphicQuality quality) { m_gameOption->setGraphicQuality(quality); }
    void setStageLayout(eStageLayout layout) { m_gameOption->setStageLayout(layout); }
    void save() const;

private:
    void fetch();

    std::shared_ptr<LocalGameOption> m_gameOption = std::make_shared<LocalGameOption>();
    Subscription m_cloudLoads;
};

} // namespace Game
