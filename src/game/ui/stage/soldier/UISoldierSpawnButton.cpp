/*
 * Drives one sit of the soldier line-up during a battle. Setup fills in the soldier's picture,
 * price, level and stats, or shows the empty place, and then asks whether the sit is locked.
 * Energy passed in from outside decides whether the button can be pressed, and a message keeps the
 * summon count up to date. A click requests a spawn, and the soldier appears only after a
 * successful response; on an empty sit it opens a tooltip instead.
 */
#include "game/ui/stage/soldier/UISoldierSpawnButton.h"

#include "game/common/GameHelper.h"
#include "game/common/SoundIds.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/EntityStats.h"
#include "game/helper/GameSoundHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/BattlePackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/table/battle/StageTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/world/StageHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UISoldierSpawnButton);

void UISoldierSpawnButton::Normal::describe(Fields<Normal>& f) {
    f("icon", &Normal::icon)("energyForSpawn", &Normal::energyForSpawn)("button", &Normal::button);
    f("iconSpawnScaleEffect", &Normal::iconSpawnScaleEffect)("spawnCount", &Normal::spawnCount);
    f("level", &Normal::level)("stats", &Normal::stats);
}

void UISoldierSpawnButton::describe(Fields<UISoldierSpawnButton>& f) {
    using Self = UISoldierSpawnButton;
    f("m_normal", &Self::m_normal)("m_lock", &Self::m_lock)("m_empty", &Self::m_empty);
    f.method("onClick", &Self::onClick);
}

void UISoldierSpawnButton::onCreated() {
    registMessage(eUIMessage::UpdateSoldierSpawnCount, &UISoldierSpawnButton::onUpdateSoldierSpawnCount);
}

void UISoldierSpawnButton::initialize(int soldierId, int soldierLevel, std::int64_t energy, int index,
                                      const std::vector<int>& cardIds) {
    m_soldierId = soldierId;
    m_soldierLevel = soldierLevel;
    if (soldierId > 0) {
        setSoldierIcon(soldierId);
        // The price has to be set before calcEnableSpawnCount, which divides the energy by it.
        setEnergyForSpawn(soldierId);
        calcEnableSpawnCount(energy);
        setSpawnCount();
        m_empty.rootObject->setActive(false);
        m_normal.level->text = StringHelper::toLevel(soldierLevel);
        setStats(cardIds);
    } else {
        setEmpty();
    }
    // Comes last, because a locked sit has to hide the empty place that setEmpty may just have
    // shown.
    checkLock(index);
}

void UISoldierSpawnButton::setEmpty() {
    m_empty.rootObject->setActive(true);
    m_normal.rootObject->setActive(false);
}

eUnlockContentType UISoldierSpawnButton::indexToUnlockContentType(int index) {
    using enum eUnlockContentType;
    // Indexes count from 0, so 2 is the third sit and 3 the fourth. Any other index has no lock.
    return index == 2 ? SoldierSlot3 : index == 3 ? SoldierSlot4 : None;
}

void UISoldierSpawnButton::checkLock(int index) {
    const eUnlockContentType content = indexToUnlockContentType(index);
    if (content == eUnlockContentType::None)
        return m_lock.rootObject->setActive(false);
    GameLocalDataHelper::getInstance()->requestGetIsContentLock(content, [this](bool isLock, int unlockStageId) {
        m_lock.rootObject->setActive(isLock);
        if (isLock) {
            // The lock takes the place of the empty picture, and names the stage that opens the
            // sit.
            m_empty.rootObject->setActive(false);
            m_lock.stage->text = rowOf<StageRow>(unlockStageId)->getName();
        }
    });
}

void UISoldierSpawnButton::setSoldierIcon(int soldierId) {
    m_normal.icon->sprite = GameResourceHelper::getInstance()->getSprite(rowOf<SoldierRow>(soldierId)->spriteId());
}

void UISoldierSpawnButton::setEnergyForSpawn(int soldierId) {
    EnergyForSpawn& price = m_normal.energyForSpawn;
    price.value = rowOf<SoldierRow>(soldierId)->energyForSpawn();
    price.valueText->text = std::to_string(price.value);
}

// The count is rounded down: 25 energy at a price of 10 gives 2, and 9 gives 0, which disables the
// button. A price of 0 also gives 0 and avoids a division by zero.
void UISoldierSpawnButton::calcEnableSpawnCount(std::int64_t energy) {
    const int price = m_normal.energyForSpawn.value;
    setEnableSpawnCount(price > 0 ? energy / price : 0);
}

void UISoldierSpawnButton::setEnableSpawnCount(std::int64_t count) {
    // During a pause the button keeps its state, so the count has to be calculated again
    // afterwards for a change of energy to show.
    if (!TimeHelper::isPause())
        setInteractable(count > 0);
}

void UISoldierSpawnButton::setInteractable(bool isInteractable) {
    // An empty sit ignores this, so callers can address all sits alike.
    if (m_soldierId > 0)
        m_normal.button->setInteractable(isInteractable);
}

void UISoldierSpawnButton::onUpdateSoldierSpawnCount(int soldierId) {
    // The message carries the id of one soldier, and the buttons of other soldiers skip it.
    if (soldierId == m_soldierId)
        setSpawnCount();
}

int UISoldierSpawnButton::summonCount() const {
    return StageHelper::instance().soldierSummonCount().getCount(m_soldierId);
}

void UISoldierSpawnButton::setSpawnCount() {
    // The badge appears from the second summon on; for 0 or 1 it is hidden.
    m_normal.spawnCount.rootObject->setActive(summonCount() > 1);
    m_normal.spawnCount.value->text = StringHelper::toX(summonCount());
}

void UISoldierSpawnButton::setStats(const std::vector<int>& cardIds) {
    // This can be called from outside on an empty sit, for which there is no upgrade row to look
    // up.
    if (m_soldierId <= 0)
        return;
    EntityStats stats;
    const auto row = tableOf<SoldierUpgradeTable>().findRow(m_soldierId, m_soldierLevel);
    // The stats start from the row for this soldier and level, with the cards passed in along with
    // them. A stat without a value leaves its label blank.
    stats.initialize(m_soldierId, eEntity::Soldier, row->stats(), cardIds);
    m_normal.stats.health->text = stats.lastStats().getValue(eStat::Health).value_or("");
    m_normal.stats.attackPower->text = stats.lastStats().getValue(eStat::AttackPower).value_or("");
}

void UISoldierSpawnButton::onClick() {
    if (!GameHelper::isBattleState() || TimeHelper::isPause() || isLock())
        return;
    if (m_soldierId > 0)
        requestSpawnSoldier();
    else
        loadEmptyToolTip();
}

void UISoldierSpawnButton::loadEmptyToolTip() {
    // exchange sets the flag and returns its old value, so only the first click opens the tooltip.
    // Further clicks do nothing until the close callback clears the flag.
    if (std::exchange(m_isShowEmptyToolTip, true))
        return;
    // In the mirrored layout the bubble would hang over the screen's edge.
    const bool isMirrored = chosenStageLayout() == eStageLayout::B;
    GameUIHelper::getInstance()->loadToolTip(
        m_empty.toolTip, {.text = StringHelper::get("soldier_organize_tip"),
                          .anchor = isMirrored ? UIToolTip::eArrowAnchor::RB : UIToolTip::eArrowAnchor::LB,
                          .closeTime = m_empty.toolTipShowTime,
                          .closeCallback = boundTo(this, [this] { m_isShowEmptyToolTip = false; })});
}

void UISoldierSpawnButton::requestSpawnSoldier() {
    const Req_SpawnSoldier req{.useEnergy = m_normal.energyForSpawn.value, .soldierId = m_soldierId};
    GameLocalDataHelper::getInstance()->request(req, [this](const Res_SpawnSoldier& res) {
        // On failure no soldier appears, and neither the effect, the sound nor the energy message
        // follows.
        if (!res.isSuccess())
            return;
        playIconSpawnScaleEffect();
        // Passes on the energy from the response, so that the display need not work out the cost
        // itself.
        sendMessage(eUIMessage::RefreshEnergy, res.energy);
        EntityHelper::instance()->spawnSoldier(m_soldierId, m_soldierLevel, summonCount());
        GameSoundHelper::getInstance()->playSingle(toInt(eSfx::SpawnSoldier));
    });
}

void UISoldierSpawnButton::playIconSpawnScaleEffect() {
    // The names are bound by position, so their order must match the order of the fields in
    // IconSpawnScaleEffect.
    const auto [time, scale] = m_normal.iconSpawnScaleEffect;
    // Stops a pulse that is still running, or two of them would set the icon's scale at once after
    // quick clicks.
    m_coIconSpawnScaleEffect.stop();
    m_coIconSpawnScaleEffect = startRoutine(coPulse(m_normal.icon->object(), scale, time));
}

} // namespace Game
