/*
 * Runs the idle mode's rest as a small state machine that moves only when checkStatus is called,
 * so the status can lag behind the clock until then.
 */
#include "game/server/data/LocalAFKData.h"

#include "game/table/GameTableHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

void LocalAFKData::describe(Fields<LocalAFKData>& f) {
    f("m_treasureBags", &LocalAFKData::m_treasureBags)("m_status", &LocalAFKData::m_status);
    f("m_coolTime", &LocalAFKData::m_coolTime)("m_startTime", &LocalAFKData::m_startTime);
}

void LocalAFKData::create(LocalDataHelper& helper, std::string name) {
    LocalData::create(helper, std::move(name));
    m_treasureBags->initialize();
}

void LocalAFKData::checkStatus() {
    // One call makes one step at most: a rest started here is first tested for its end by a later
    // call.
    if (m_status == eStatus::ReadyCoolTime)
        startCoolTime();
    else if (m_status == eStatus::CoolTime && !TimeHelper::isCoolTime(m_coolTime))
        m_status = eStatus::EnablePlay;
}

void LocalAFKData::startCoolTime() {
    m_status = eStatus::CoolTime;
    m_startTime = DateTime::now().ticks();
    // The end is worked out once and kept, so a later change to the setting leaves a running rest
    // as it is.
    m_coolTime =
        TimeHelper::getCoolTime(m_startTime, rowOf<GameSettingRow>(GameSettingRow::eType::AFKCoolTime)->toIntValue());
}

} // namespace Game
