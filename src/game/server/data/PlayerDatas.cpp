/*
 * Keeps the player's identity and account state: the uuid counter, account level, login times,
 * ranking points and finished tutorials. Each block lists its fields by name in describe, while
 * create fills in what a new block needs and checkValid mends what was loaded. The login checks
 * share state with login, which overwrites the time that isDailyLogin compares, so the daily
 * question must be asked first.
 */
#include "game/server/data/PlayerDatas.h"

#include "engine/app/Application.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/SavedValues.h"
#include "game/settings/DebugSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AccountTables.h"
#include "zelnor/time/DateTime.h"

namespace Game {

void LocalUuidData::describe(Fields<LocalUuidData>& f) {
    f("m_uuid", &LocalUuidData::m_uuid);
}

void LocalGameData::describe(Fields<LocalGameData>& f) {
    f("m_createDate", &LocalGameData::m_createDate)("m_version", &LocalGameData::m_version);
    f("m_gameOption", &LocalGameData::m_gameOption)("m_accountLevel", &LocalGameData::m_accountLevel);
    f("m_isShowedShowUpgradeTip", &LocalGameData::m_isShowedShowUpgradeTip);
    f("m_isShowedNarrative", &LocalGameData::m_isShowedNarrative);
    f("m_incMaxEnergyToolTipShowCount", &LocalGameData::m_incMaxEnergyToolTipShowCount);
}

void LocalUserData::describe(Fields<LocalUserData>& f) {
    f("m_lastLoginTime", &LocalUserData::m_lastLoginTime)("m_isFirstAppStart", &LocalUserData::m_isFirstAppStart);
    f("m_lastWeekOfYear", &LocalUserData::m_lastWeekOfYear);
}

void LocalRankingData::describe(Fields<LocalRankingData>& f) {
    f("m_point", &LocalRankingData::m_point);
}

void LocalTutorialData::describe(Fields<LocalTutorialData>& f) {
    f("m_completedIds", &LocalTutorialData::m_completedIds);
}

std::shared_ptr<LocalUuidData> LocalUuidData::instance() {
    return GameLocalDataHelper::getInstance()->getData<LocalUuidData>();
}

void LocalGameData::create(LocalDataHelper& helper, std::string name) {
    LocalData::create(helper, std::move(name));
    // The date and version are set here alone, so they tell of the block's creation and do not
    // follow later updates of the app.
    m_createDate = DateTime::now().toString();
    m_version = Application::current().options().version;
}

void LocalGameData::checkValid() {
    SavedValues::clamp("account level", m_accountLevel, 1, tableOf<AccountUpgradeTable>().maxLevel());
}

void LocalGameData::initDebug() {
    const DebugSettings* settings = DebugSettings::instance();
    // A level of 0 or less leaves the account as it is, and one above the table's top is cut to
    // the top.
    if (settings && settings->isDebug() && settings->account().level > 0)
        m_accountLevel = std::min(settings->account().level, tableOf<AccountUpgradeTable>().maxLevel());
}

void LocalUserData::create(LocalDataHelper& helper, std::string name) {
    LocalData::create(helper, std::move(name));
    // Starting from now rather than 0 keeps a new player's first day from counting as a daily
    // login.
    m_lastLoginTime = DateTime::now().ticks();
}

bool LocalUserData::login() {
    m_lastLoginTime = DateTime::now().ticks();
    // The exchange hands back the old flag and clears it, so the answer is true once and false
    // from then on.
    return std::exchange(m_isFirstAppStart, false);
}

bool LocalUserData::isDailyLogin(int dailyResetTime) const {
    const DateTime now = DateTime::now();
    // With 18000 seconds the day begins at 05:00. A last login yesterday at 23:00 gives true at
    // 06:00 today, but false at 04:00, as today's reset is still ahead.
    const DateTime reset = now.date().addSeconds(dailyResetTime);
    return m_lastLoginTime != 0 && m_lastLoginTime < reset.ticks() && now > reset;
}

bool LocalUserData::isWeeklyLogin() {
    // Unlike in ISO 8601, the last days of December never belong to the next year's first week.
    const DateTime now = DateTime::now();
    // A 30 December that is given week 1 counts as week 53, so week 1 in January still differs
    // from it and is told as new.
    const int week = now.month() == 12 && now.weekOfYear() == 1 ? 53 : now.weekOfYear();
    // Asking also stores the week, so a second call in the same week gives false. The stored week
    // starts at 0, which makes the first call true.
    return std::exchange(m_lastWeekOfYear, week) != week;
}

} // namespace Game
