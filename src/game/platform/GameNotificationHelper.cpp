/*
 * Schedules the base class's notifications and then one for each row of the notification table,
 * using texts from the string table. A flag can suppress a single round.
 */
#include "game/platform/GameNotificationHelper.h"

#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AccountTables.h"
#include "game/text/StringHelper.h"

namespace Game {

REGISTER_COMPONENT(GameNotificationHelper);

void GameNotificationHelper::sendNotifications() {
    // Reads and clears the flag in one step, so just one call is skipped. This comes before the
    // table check, so a call made before loading uses the flag up too.
    if (std::exchange(m_isNotSendNotification, false)) {
        Logx::trace("Ignore sendNotifications, m_isNotSendNotification is true");
        return;
    }
    // The window can be minimised before start-up has loaded the tables.
    if (GameTableHelper::instance().tableCount() == 0)
        return;
    // Runs ahead of the table's rows, so the base's own work is done before they are added.
    NotificationHelper::sendNotifications();
    for (const auto& row : tableOf<NotificationTable>().toList())
        sendNotification(row->stringId(), row->delay(), row->isRepeat());
}

void GameNotificationHelper::sendNotification(int stringId, std::int64_t delay, bool isRepeat) {
    NotificationHelper::sendNotification(StringHelper::get("app_title"), StringHelper::get(stringId), delay, isRepeat);
}

} // namespace Game
