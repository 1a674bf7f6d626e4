/*
 * Rewrites a label from the time left until a given moment, and leaves it at zero.
 */
#include "game/ui/lobby/LeftTime.h"

#include "game/text/StringHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

Routine coShowLeftTime(Ref<Label> label, DateTime end) {
    // The clock is read anew on each pass, so late wake-ups do not add up. An end already past
    // skips the loop.
    for (DateTime now = DateTime::now(); now < end; now = DateTime::now()) {
        int day = 0, hour = 0, minute = 0, second = 0;
        TimeHelper::secondToTime(static_cast<int>(end.secondsSince(now)), day, hour, minute, second);
        label->text = StringHelper::toLeftTime(day, hour, minute, second);
        co_await waitSeconds(1);
    }
    label->text = StringHelper::toLeftTime(0, 0, 0, 0);
}

} // namespace Game
