/*
 * Shows the selected soldier or tower and carries out its equipping, unequipping and upgrade
 * through requests to the local data. onSelect stores the id that the later requests use, then
 * loads the figure, the texts and the registered state. To equip, onRegist asks whether the preset
 * is full: if not, the unit is registered at once, otherwise replace mode starts and a later
 * message brings the sit to requestRegist. A successful change is sent out as a message, so that
 * the panel and the collection can read the preset again.
 */
#include "game/ui/lobby/organize/UIEntityOrganizeSelectObject.h"

#include "game/helper/GamePoolHelper.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/OrganizePackets.h"
#include "game/server/packet/UnitPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/battle/CharacterTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/organize/UIEntityOrganize.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIEntityOrganizeSelectObject);

void UIEntityOrganizeSelectObject::Regist::describe(Fields<Regist>& f) {
    f("registSprite", &Regist::registSprite)("unregistSprite", &Regist::unregistSprite);
    f("image", &Regist::image)("text", &Regist::text)("button", &Regist::button);
}

// The button shows what a tap will do, not the present state: a registered unit gets "unequip" and
// the unregist sprite.
void UIEntityOrganizeSelectObject::Regist::show(bool isRegisted) const {
    text->text = StringHelper::get(isRegisted ? "unequip" : "equip");
    image->sprite = isRegisted ? unregistSprite : registSprite;
}

void UIEntityOrganizeSelectObject::describe(Fields<UIEntityOrganizeSelectObject>& f) {
    using Self = UIEntityOrganizeSelectObject;
    f("m_stats", &Self::m_stats)("m_attackType", &Self::m_attackType)("m_level", &Self::m_level)("m_name",
                                                                                                 &Self::m_name);
    f("m_upgradeEffectParent", &Self::m_upgradeEffectParent)("m_tower", &Self::m_tower)("m_soldier", &Self::m_soldier);
    f("m_energyForSpawn", &Self::m_energyForSpawn)("m_organize", &Self::m_organize);
    f.method("onRegist", &Self::onRegist);
    f.method("onSoldierUpgrade", &Self::onSoldierUpgrade);
}

void UIEntityOrganizeSelectObject::onCreated() {
    using Self = UIEntityOrganizeSelectObject;
    registMessage(eUIMessage::SelectOrganizeObject, &Self::onSelect);
    // The message carries the chosen sit, which goes straight into requestRegist for the unit in
    // m_id.
    registMessage(eUIMessage::RunReplaceOrganizeObject, &Self::requestRegist);
    registMessage(eUIMessage::UnregistOrganizeObject, &Self::onUnregist);
    registMessage(eUIMessage::SetEmptyOrganizeObject, &Self::onSetEmpty);
}

void UIEntityOrganizeSelectObject::Dispose() {
    // The figure is released before the base disposes of the component. disposeModel also has to
    // cope with nothing being loaded, since initialize reaches it through setEmpty before any
    // selection.
    m_model.disposeModel();
    UIComponent::Dispose();
}

void UIEntityOrganizeSelectObject::initialize(eEntity entityType, bool isTutorialFreeGold) {
    m_entityType = entityType;
    m_isTutorialFreeGold = isTutorialFreeGold;
    // The parts of both types are switched here without a null test, so a template needs both sets
    // even if it serves one type.
    for (const Ref<Object>& part : {m_soldier.rootObject, m_soldier.model, m_energyForSpawn.rootObject})
        part->setActive(entityType == eEntity::Soldier);
    for (const Ref<Object>& part : {m_tower.rootObject, m_tower.model})
        part->setActive(entityType == eEntity::Tower);
    setEmpty();
}

// Clears what is shown, but leaves m_id and m_isRegisted as they were. Disabling the regist
// buttons and hiding the upgrade therefore matters: these act on m_id, and stay off until the next
// selection.
void UIEntityOrganizeSelectObject::setEmpty() {
    m_tower.regist.button->setInteractable(false);
    m_soldier.regist.button->setInteractable(false);
    m_soldier.upgrade.rootObject->setActive(false);
    m_soldier.upgrade.button->setEmpty("");
    m_soldier.maxLevel->setActive(false);
    for (const UnitStat& stat : m_stats)
        stat.setEmpty();
    m_attackType->text = m_level->text = m_energyForSpawn.value->text = "-";
    m_name->text.clear();
    m_model.disposeModel();
}

void UIEntityOrganizeSelectObject::onSetEmpty(eEntity entityType) {
    if (entityType == m_entityType)
        setEmpty();
}

// Both id and type must match, the type being compared in onSetEmpty. If unit 5 leaves the preset
// while unit 8 is shown, the display stays.
void UIEntityOrganizeSelectObject::onUnregist(eEntity entityType, int id) {
    if (id == m_id)
        onSetEmpty(entityType);
}

void UIEntityOrganizeSelectObject::onSelect(eEntity entityType, int id) {
    if (entityType != m_entityType)
        return;
    // Set before the requests, because setSoldier, setTower and the reply about the preset all
    // read it.
    m_id = id;
    const auto server = GameLocalDataHelper::getInstance();
    // Stats appear without animation on a selection; onSoldierUpgrade passes true instead.
    if (entityType == eEntity::Soldier)
        server->requestGetSoldier(id, [this](const auto& soldier) { setSoldier(*soldier, false); });
    else
        setTower();
    server->requestGetOrganize(entityType, m_organize->getPresetIndex(),
                               [this](const auto& preset) { setRegisted(preset->isRegisted(m_id)); });
}

// Towers have no upgrade here, so the level is a fixed 1 and the stats come from the level 1 row.
// Without such a row the stats are left untouched.
void UIEntityOrganizeSelectObject::setTower() {
    const auto row = rowOf<TowerRow>(m_id);
    m_tower.regist.button->setInteractable(true);
    m_model.loadModel(*this, m_tower.model, row->skeletonGraphicId());
    m_level->text = "1";
    m_name->text = StringHelper::get(row->nameId());
    m_attackType->text = StringHelper::get(static_cast<eTowerAttackType>(row->getAttackType()));
    if (const auto levelRow = tableOf<TowerUpgradeTable>().findRow(m_id, 1))
        setStats(levelRow->stats(), false);
}

// Serves both a new selection and a finished upgrade. The table row is found by m_id and the level
// comes from the argument, so the soldier passed must be the one in m_id.
void UIEntityOrganizeSelectObject::setSoldier(const LocalSoldier& soldier, bool isAnimation) {
    const auto row = rowOf<SoldierRow>(m_id);
    m_soldier.regist.button->setInteractable(true);
    m_model.loadModel(*this, m_soldier.model, row->skeletonGraphicId());
    m_name->text = StringHelper::get(row->nameId());
    m_attackType->text = StringHelper::get(row->attackType());
    m_energyForSpawn.value->text = std::to_string(row->energyForSpawn());

    const auto& levels = tableOf<SoldierUpgradeTable>();
    const bool isMax = levels.isMaxLevel(m_id, soldier.level());
    m_soldier.upgrade.rootObject->setActive(!isMax);
    m_soldier.maxLevel->setActive(isMax);
    m_level->text = isMax ? StringHelper::get("max") : std::to_string(soldier.level());
    // The row of the current level holds both its stats and the gold for the next step: a soldier
    // at level 3 shows the stats and the price of row 3. During the free tutorial upgrade the
    // price is 0. At the maximum level the price goes to a button that is already hidden.
    if (const auto levelRow = levels.findRow(m_id, soldier.level())) {
        setStats(levelRow->stats(), isAnimation);
        m_soldier.upgrade.button->setNeedCurrency(eCurrency::Gold,
                                                  m_isTutorialFreeGold ? 0 : levelRow->needUpgradeGold());
    }
}

void UIEntityOrganizeSelectObject::setStats(const LocalStats& stats, bool isAnimation) {
    for (const UnitStat& stat : m_stats)
        stat.show(stats, isAnimation);
}

// Updates both looks whatever the type, as the one not in use is inactive. The stored flag decides
// which way the next tap on the button goes.
void UIEntityOrganizeSelectObject::setRegisted(bool isRegisted) {
    m_isRegisted = isRegisted;
    m_tower.regist.show(isRegisted);
    m_soldier.regist.show(isRegisted);
}

void UIEntityOrganizeSelectObject::onRegist() {
    const int presetIndex = m_organize->getPresetIndex();
    if (m_isRegisted)
        return UIOrganizeItem::requestUnregist(m_entityType, m_id, presetIndex);
    const Req_GetIsAllOrganize req{.entityType = m_entityType, .presetIndex = presetIndex};
    // With three of four sits taken, the unit goes to the free one through -1. With all four taken
    // nothing is registered yet: replace mode waits for a sit to be chosen. A failed request
    // leaves everything as it is.
    GameLocalDataHelper::getInstance()->request(req, [this](const Res_GetIsAllOrganize& res) {
        if (!res.isSuccess())
            return;
        if (res.isAllOrganize)
            sendMessage(eUIMessage::SetReplaceOrganizeObjectStatus, true);
        else
            requestRegist(-1);
    });
}

void UIEntityOrganizeSelectObject::requestRegist(int sit) {
    const Req_RegistOrganize req{
        .entityType = m_entityType, .id = m_id, .sit = sit, .presetIndex = m_organize->getPresetIndex()};
    GameLocalDataHelper::getInstance()->request(req, [this](const Res_RegistOrganize& res) {
        if (!res.isSuccess())
            return;
        // Done only after success, so a refused request changes neither the button nor the other
        // parts. The message names just the type; its receivers read the preset again by
        // themselves.
        setRegisted(true);
        sendMessage(eUIMessage::RegistOrganizeObject, m_entityType);
    });
}

void UIEntityOrganizeSelectObject::onSoldierUpgrade() {
    const Req_UpgradeSoldier req{.soldierId = m_id, .isTutorialFreeGold = m_isTutorialFreeGold};
    GameLocalDataHelper::getInstance()->request(req, [this](const Res_UpgradeSoldier& res) {
        if (!res.isSuccess())
            return;
        GameFirebaseHelper::instance().logSoldierUpgradeEvent(m_id);
        // Cleared before setSoldier, which would otherwise show the next upgrade as free too. A
        // failed request returns earlier and keeps the free upgrade.
        m_isTutorialFreeGold = false;
        setSoldier(*res.soldier, true);
        // A response without gold leaves the currency display alone.
        if (res.gold)
            SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.gold);
        sendMessage(eUIMessage::UpgradeSoldier, m_id, res.soldier->level());
        GamePoolHelper::getInstance()->popUpgradeLevelEffect(m_upgradeEffectParent);
    });
}

} // namespace Game
