#pragma once

#include "engine/core/Clock.h"
#include "game/server/data/eLocalData.h"
#include "game/server/member/LocalTreasureBag.h"

namespace Game {

// The idle mode's bags and its rest between runs.
class LocalAFKData : public LocalData {
public:
    NESTED_ENUM(eStatus, EnablePlay, ReadyCoolTime, CoolTime);

    static constexpr eLocalData key = eLocalData::AFK;

    static void describe(Fields<LocalAFKData>& f);

    void create(LocalDataHelper& helper, std::string name) override;
    void checkValid() override { m_treasureBags->checkValid(); }

    const std::shared_ptr<LocalTreasureBags>& treasureBags() const { return m_treasureBags; }
    eStatus status() const { return m_status; }
    // The end and the start of the rest.
    Ticks coolTime() const { return m_coolTime; }
    Ticks startTime() const { return m_startTime; }

    // On entering. The rest then starts with the next checkStatus, back in the lobby.
    void setReadyCoolTime() { m_status = eStatus::ReadyCoolTime; }
    void checkStatus();

private:
    void startCoolTime();

    std::shared_ptr<LocalTreasureBags> m_treasureBags = std::make_shared<LocalTreasureBags>();
    eStatus m_status = eStatus::EnablePlay;
    Ticks m_coolTime = 0;
    Ticks m_startTime = 0;
};

} // namespace Game
