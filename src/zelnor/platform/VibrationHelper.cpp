#include "zelnor/platform/VibrationHelper.h"

#include "zelnor/store/PrefsHelper.h"

namespace Zelnor {
namespace {

Routine coRepeat(HapticPattern pattern, float interval, int count) {
    while (count < 0 || count-- > 0) {
        service<Rumble>().play(pattern);
        const Wait pause = interval > 0 ? waitSeconds(interval) : nextFrame();
        co_await pause;
    }
}

} // namespace

REGISTER_COMPONENT(VibrationHelper);

void VibrationHelper::initialize() {
    service<Rumble>().prepare();
}

void VibrationHelper::Dispose() {
    service<Rumble>().release();
    clearLoopVibrations();
}

bool VibrationHelper::isEnable() const {
    return PrefsHelper::getBool(PrefsKey::Vibration, true);
}

void VibrationHelper::vibrate(int vibrationId, HapticPattern hapticTypes, float interval, int count) {
    Logx::trace("vibrate {0}", vibrationId);
    const bool isLoop = count < 0;
    if (!isEnable() || (isLoop && isAlreadyLooping(vibrationId)))
        return;
    const RoutineHandle routine = startRoutine(coRepeat(hapticTypes, interval, count));
    if (isLoop)
        addLoopVibration(vibrationId, routine);
}

void VibrationHelper::stopLoopVibration(int vibrationId) {
    Logx::trace("stopLoopVibration {0}", vibrationId);
    if (const auto loop = m_loopVibrations.extract(vibrationId))
        loop.mapped().stop();
}

void VibrationHelper::clearLoopVibrations() {
    for (const auto& [id, routine] : std::exchange(m_loopVibrations, {}))
        routine.stop();
}

} // namespace Zelnor
