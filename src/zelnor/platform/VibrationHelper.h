#pragma once

#include "engine/platform/services/Rumble.h"
#include "zelnor/common/ComponentSingleton.h"

#include <map>

namespace Zelnor {

// Plays haptic patterns, a number of times or in a loop, while the player's vibration option is on.
class VibrationHelper : public ComponentSingleton<VibrationHelper> {
public:
    virtual void initialize();
    // Stops the loops; a counted run plays to its end.
    void Dispose();

    bool isEnable() const;
    // A negative count loops until it is stopped by its id.
    void vibrate(int vibrationId, HapticPattern hapticTypes, float interval, int count);
    bool isAlreadyLooping(int vibrationId) const { return m_loopVibrations.contains(vibrationId); }
    void addLoopVibration(int vibrationId, RoutineHandle routine) { m_loopVibrations.emplace(vibrationId, routine); }
    void stopLoopVibration(int vibrationId);
    void clearLoopVibrations();

private:
    std::map<int, RoutineHandle> m_loopVibrations;
};

} // namespace Zelnor
