/*
 * Adds to the health bar of one tower a low-health warning, an auto-repair mark and a mark for an
 * affordable upgrade. initializePop() subscribes to UI messages and pushRestore() unsubscribes,
 * while initialize() loads the state of the tower at hand. Health changes pass through
 * updateWarning(), which starts or stops the blinking; the upgrade mark depends on price, level,
 * construction state and the mineral held.
 */
#include "game/ui/common/hud/UIOurTowerHealthHud.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/world/StageHelper.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIOurTowerHealthHud);

void UIOurTowerHealthHud::describe(Fields<UIOurTowerHealthHud>& f) {
    using Self = UIOurTowerHealthHud;
    f("m_warningInterval", &Self::m_warningInterval)("m_warningBalloon", &Self::m_warningBalloon);
    f("m_autoRepair", &Self::m_autoRepair)("m_enableUpgrade", &Self::m_enableUpgrade);
}

void UIOurTowerHealthHud::initializePop() {
    UIHealthHud::initializePop();
    listenForTower(eUIMessage::SetActiveTowerWarningBalloon,
                   [this](const Args& args) { m_warningBalloon->setActive(args.get<bool>(1) && isLow()); });
    listen(eUIMessage::SetTowerAutoRepairStatus,
           [this](const Args& args) { setAutoRepair(args.get<eTowerAutoRepairStatus>(0)); });
    listen(eUIMessage::UpdateCurrency, [this](const Args& args) {
        if (args.get<eCurrency>(0) == eCurrency::Mineral)
            checkEnoughUpgradeMineral(args.get<LocalItemPtr>(1)->count());
    });
    listenForTower(eUIMessage::UpgradeTower, [this](const Args& args) { setNeedUpgradeMineral(args.get<int>(1)); });
    listenForTower(eUIMessage::CompleteConstructionTower, [this](const Args&) {
        m_isConstructing = false;
        requestMineral();
    });
}

void UIOurTowerHealthHud::pushRestore() {
    // Emptying the map first leaves nothing for a second call to unregister. Without a UI helper
    // the listeners are simply dropped.
    for (const auto& [message, listener] : std::exchange(m_listeners, {}))
        if (!UIHelper::isNullInstance())
            UIHelper::instance()->unregistMessage(message, listener);
    UIHealthHud::pushRestore();
}

void UIOurTowerHealthHud::listen(eUIMessage message, UIComponentCallback callback) {
    // The pointer is kept because unregistering needs the same listener. The map holds one per
    // message, so a second listen() to the same message would lose the first.
    m_listeners[message] = std::make_shared<const UIComponentCallback>(boundTo(this, std::move(callback)));
    UIHelper::instance()->registMessage(message, m_listeners[message]);
}

void UIOurTowerHealthHud::listenForTower(eUIMessage message, UIComponentCallback callback) {
    listen(message, [this, callback = std::move(callback)](const Args& args) {
        if (args.get<std::int64_t>(0) == entityUuid())
            callback(args);
    });
}

void UIOurTowerHealthHud::initialize(Ref<Object> parent, const Data& data) {
    UIHealthHud::initialize(parent, data);
    m_towerId = data.entityId;
    m_isConstructing = data.isConstructing;
    // A setting of 30 becomes 0.3, to compare with the gauge's fill; a fill equal to it already
    // counts as low.
    m_warningPercent = rowOf<GameSettingRow>(GameSettingRow::eType::TowerHealthWarningPercentage)->toFloatValue() / 100;
    stopWarning();
    setAutoRepair(StageHelper::instance().towerAutoRepairStatus());
    // Needs m_towerId, and must precede requestMineral(), whose answer is compared with the price
    // set here.
    setNeedUpgradeMineral(data.entityLevel);
    if (m_isConstructing)
        m_enableUpgrade->setActive(false);
    else
        requestMineral();
}

void UIOurTowerHealthHud::setHealth(float health) {
    UIHealthHud::setHealth(health);
    updateWarning();
}

void UIOurTowerHealthHud::setHealing(float health) {
    UIHealthHud::setHealing(health);
    updateWarning();
}

void UIOurTowerHealthHud::updateWarning() {
    if (isLow())
        startWarning();
    else
        stopWarning();
}

void UIOurTowerHealthHud::startWarning() {
    // Each health change while low comes here, so a running blink is kept rather than restarted
    // from its hidden phase.
    if (!m_coWarning.isRunning())
        m_coWarning = startRoutine(coWarning());
    m_warningBalloon->setActive(true);
}

void UIOurTowerHealthHud::stopWarning() {
    m_coWarning.stop();
    // The blink may have stopped with the gauge hidden, so it is shown again after stopping.
    gauge()->setActive(true);
    m_warningBalloon->setActive(false);
}

Routine UIOurTowerHealthHud::coWarning() {
    // Hidden first, then shown, switching after each interval until stopWarning() ends it.
    for (bool isShown = false;; isShown = !isShown) {
        gauge()->setActive(isShown);
        co_await waitSeconds(m_warningInterval);
    }
}

void UIOurTowerHealthHud::setAutoRepair(eTowerAutoRepairStatus status) {
    m_autoRepair.icon->setActive(status == eTowerAutoRepairStatus::Auto);
}

void UIOurTowerHealthHud::setNeedUpgradeMineral(int level) {
    const auto& upgrades = tableOf<TowerUpgradeTable>();
    const int reduction = StageHelper::instance().upgradeCostReduction().getPercent(eEntity::Tower);
    m_upgradeNeedMineral = upgrades.findRow(m_towerId, level)->getNeedMineral(reduction);
    m_isMaxLevel = upgrades.isMaxLevel(m_towerId, level);
    if (m_isMaxLevel)
        m_enableUpgrade->setActive(false);
}

void UIOurTowerHealthHud::checkEnoughUpgradeMineral(std::int64_t current) {
    // Reaching the price exactly is enough: with a price of 50, 50 mineral shows the mark and 49
    // does not.
    m_enableUpgrade->setActive(!m_isMaxLevel && !m_isConstructing && current >= m_upgradeNeedMineral);
}

void UIOurTowerHealthHud::requestMineral() {
    GameLocalDataHelper::getInstance()->requestGetCurrency(
        eCurrency::Mineral, [this](std::int64_t current) { checkEnoughUpgradeMineral(current); });
}

} // namespace Game
