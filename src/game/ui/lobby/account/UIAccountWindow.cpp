/*
 * Fills the account window from the account level. Opening requests the level, and setLevel turns
 * it into the level text, the bonus lines and either the highest-level block or the price of the
 * next upgrade. A successful upgrade goes through setLevel too, with its upgrade flag on, so both
 * paths fill the same widgets. Bonus lines are created when first needed and then reused.
 */
#include "game/ui/lobby/account/UIAccountWindow.h"

#include "game/helper/GamePoolHelper.h"
#include "game/platform/GameSocialHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/AccountPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AccountTables.h"
#include "game/text/StringHelper.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/currency/UIOutOfCurrencyButton.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/LobbyWidgets.h"
#include "game/ui/lobby/account/UIAccountStat.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIAccountWindow);

void UIAccountWindow::Upgrade::describe(Fields<Upgrade>& f) {
    f("rootObject", &Upgrade::rootObject)("button", &Upgrade::button)("effectParent", &Upgrade::effectParent);
}

void UIAccountWindow::describe(Fields<UIAccountWindow>& f) {
    f("m_userName", &UIAccountWindow::m_userName)("m_icon", &UIAccountWindow::m_icon)("m_level",
                                                                                      &UIAccountWindow::m_level);
    f("m_statsParent", &UIAccountWindow::m_statsParent)("m_maxLevel", &UIAccountWindow::m_maxLevel);
    f("m_upgrade", &UIAccountWindow::m_upgrade);
    f.method("onUpgrade", &UIAccountWindow::onUpgrade);
}

void UIAccountWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    GameLocalDataHelper::getInstance()->requestGetAccountLevel([this](int level) {
        // This must come before setLevel, which reads the flag when it sets the price.
        checkTutorialFreeGold();
        setUserName();
        setIcon();
        setLevel(level, false);
    });
}

void UIAccountWindow::checkTutorialFreeGold() {
    m_isTutorialFreeGold = UITutorialHelper::isActiveTutorial(eTutorialId::Account);
}

void UIAccountWindow::setUserName() {
    m_userName->text = GameSocialHelper::getInstance()->getName();
}

void UIAccountWindow::setIcon() {
    // The icon is taken from row 1 whatever the account level, so an upgrade need not set it
    // again.
    m_icon->sprite = GameResourceHelper::getInstance()->getSprite(rowOf<AccountRow>(1)->spriteId());
}

void UIAccountWindow::setLevel(int level, bool isUpgrade) {
    const auto row = rowOf<AccountUpgradeRow>(level);
    m_level->text = StringHelper::toLevel(level);
    setSats(row->stats(), isUpgrade);
    setMaxEnergy(row->maxEnergy(), isUpgrade);

    // The highest level has no next upgrade to price, so exactly one of the two blocks is active.
    const bool isMaxLevel = tableOf<AccountUpgradeTable>().isMaxLevel(level);
    m_maxLevel.rootObject->setActive(isMaxLevel);
    m_upgrade.rootObject->setActive(!isMaxLevel);
    if (isMaxLevel)
        m_maxLevel.level->text = StringHelper::toLevel(level);
    else
        setUpgradeNeedGold(row->needGold());
}

void UIAccountWindow::setSats(const LocalStats& stats, bool isUpgrade) {
    for (const auto& [statType, value] : stats.e_values())
        findOrCreateStats(statType)->setStatValue(statType, value.value(), isUpgrade);
}

// The energy is not among the level's stats, so its line is kept outside m_stats. Its arrow is
// switched off once, on creation, and later calls only change the value.
void UIAccountWindow::setMaxEnergy(int maxEnergy, bool isUpgrade) {
    if (!m_maxEnergyStat) {
        m_maxEnergyStat = loadStat();
        m_maxEnergyStat->setActiveArrow(false);
    }
    m_maxEnergyStat->setNotStatValue(stringCode("energy_max"), maxEnergy, isUpgrade);
}

void UIAccountWindow::setUpgradeNeedGold(int needGold) {
    // During the tutorial a price of 500 is shown as 0.
    m_upgrade.button->setNeedCurrency(eCurrency::Gold, m_isTutorialFreeGold ? 0 : needGold);
}

// The map's operator[] adds an empty entry for a stat not met before. Holding it by reference lets
// the loaded widget go into that same entry, so a stat gets one line however often the level
// changes.
Ref<UIAccountStat> UIAccountWindow::findOrCreateStats(eStat statType) {
    Ref<UIAccountStat>& stat = m_stats[statType];
    if (!stat)
        stat = loadStat();
    return stat;
}

Ref<UIAccountStat> UIAccountWindow::loadStat() const {
    return loadWidget<UIAccountStat>(eResource::UIAccountStat, m_statsParent);
}

void UIAccountWindow::requestUpgradeAccount() {
    // The request carries the same flag that set the shown price, so the two agree.
    const Req_UpgradeAccount request{.isTutorialFreeGold = m_isTutorialFreeGold};
    GameLocalDataHelper::getInstance()->request(request, [this](const Res_UpgradeAccount& res) {
        if (!res.isSuccess())
            return;
        // The free upgrade is used up. Clearing the flag before setLevel makes the next price
        // appear in full; the other way round it would still show 0.
        m_isTutorialFreeGold = false;
        setLevel(res.accountLevel, true);
        sendMessage(eUIMessage::UpgradeAccount, res.accountLevel);
        // The currency display is updated only if the answer brings a gold item.
        if (res.gold)
            SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.gold);
        GamePoolHelper::getInstance()->popUpgradeLevelEffect(m_upgrade.effectParent);
    });
}

} // namespace Game
