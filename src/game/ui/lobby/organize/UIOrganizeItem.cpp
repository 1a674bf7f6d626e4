/*
 * Draws one card for a soldier or a tower, with its art, background, level and lock, and passes a
 * press on its unregister button on. A card is made by create and stays without a unit until
 * setStatus gives it one. From there setSoldier or setTower looks up the table row, and setInfo
 * puts the sprites on. Lock and replace mode are kept in no field of their own: isLock and
 * isAllOrganize read whether their objects are active, so those must be switched before anything
 * asks.
 */
#include "game/ui/lobby/organize/UIOrganizeItem.h"

#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalSoldier.h"
#include "game/server/packet/OrganizePackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/battle/CharacterTables.h"
#include "game/table/battle/StageTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/organize/UIEntityOrganize.h"

namespace Game {

REGISTER_COMPONENT(UIOrganizeItem);

constexpr int towerBgId = 9908;
constexpr int noSoldierBgId = 9909;
constexpr int noTowerBgId = 9910;

void UIOrganizeItem::describe(Fields<UIOrganizeItem>& f) {
    using Self = UIOrganizeItem;
    f("m_bg", &Self::m_bg)("m_iconMask", &Self::m_iconMask)("m_icon", &Self::m_icon);
    f("m_regist", &Self::m_regist)("m_unregist", &Self::m_unregist)("m_lock", &Self::m_lock);
    f("m_allOrganizeEffect", &Self::m_allOrganizeEffect)("m_levelParent", &Self::m_levelParent)("m_level",
                                                                                                &Self::m_level);
    f.method("onUnregist", &Self::onUnregist);
}

Ref<UIOrganizeItem> UIOrganizeItem::create(Ref<Object> parent, int sit, eEntity entityType) {
    const auto card = GameResourceHelper::getInstance()->instantiate<UIOrganizeItem>(eResource::UIOrganizeItem);
    card->initialize(parent, sit, entityType);
    return card;
}

void UIOrganizeItem::requestUnregist(eEntity entityType, int id, int presetIndex) {
    const Req_UnregistOrganize req{.entityType = entityType, .id = id, .presetIndex = presetIndex};
    GameLocalDataHelper::getInstance()->request(req, [&](const Res_UnregistOrganize& res) {
        if (res.isSuccess())
            sendMessage(eUIMessage::UnregistOrganizeObject, entityType, id);
    });
}

void UIOrganizeItem::onCreated() {
    registMessage(eUIMessage::UpgradeSoldier, &UIOrganizeItem::onUpgradeSoldier);
}

void UIOrganizeItem::initialize(Ref<Object> parent, int sit, eEntity entityType) {
    setParent(parent, SetParentOption::notFullAndReset());
    m_sit = sit;
    m_entityType = entityType;
    setActiveAllOrganizeEffect(false);
}

// Any id of 0 or less makes the card empty: the icon goes, and the background depends on the
// entity type alone. The lock must be switched before setInfo runs, which asks isLock whether to
// write the stage name. The level is hidden first, so that a card which showed a soldier does not
// keep the old level as a tower or an empty card.
void UIOrganizeItem::setStatus(eStatus status, int id) {
    m_id = id;
    m_iconMask->setActive(id > 0);
    m_regist->setActive(status == eStatus::Regist);
    m_unregist->setActive(status == eStatus::Unregist);
    m_lock.rootObject->setActive(status == eStatus::Lock);
    m_levelParent->setActive(false);
    if (id <= 0)
        setEmptyBg();
    else if (m_entityType == eEntity::Soldier)
        setSoldier();
    else
        setTower();
}

void UIOrganizeItem::setSoldier() {
    const auto row = rowOf<SoldierRow>(m_id);
    setInfo(row->spriteId(), tableOf<BgByEnergyForSpawnTable>().getSpriteId(row->energyForSpawn()),
            row->unlockStageId());
    // The table row holds no level for the player's own soldier, so it is asked from the local
    // data, and the level shows only once the answer calls setLevel.
    GameLocalDataHelper::getInstance()->requestGetSoldier(m_id,
                                                          [this](const auto& soldier) { setLevel(soldier->level()); });
}

void UIOrganizeItem::setTower() {
    const auto row = rowOf<TowerRow>(m_id);
    setInfo(row->spriteId(), towerBgId, row->unlockStageId());
}

void UIOrganizeItem::setInfo(int spriteId, int bgId, int unlockStageId) {
    const auto resources = GameResourceHelper::getInstance();
    m_icon->sprite = resources->getSprite(spriteId);
    m_bg->sprite = resources->getSprite(bgId);
    // A row with unlockStageId 0 names no stage, so no stage row is looked up and the label keeps
    // its text.
    if (isLock() && unlockStageId > 0)
        m_lock.unlockStage->text = rowOf<StageRow>(unlockStageId)->getName();
}

void UIOrganizeItem::setEmptyBg() {
    m_bg->sprite =
        GameResourceHelper::getInstance()->getSprite(m_entityType == eEntity::Tower ? noTowerBgId : noSoldierBgId);
}

void UIOrganizeItem::setLevel(int level) {
    m_levelParent->setActive(true);
    m_level->text = StringHelper::toLevel(level);
}

void UIOrganizeItem::onUpgradeSoldier(int soldierId, int level) {
    // The type is compared too, since a tower card with the same id number would otherwise show a
    // soldier's level.
    if (m_entityType == eEntity::Soldier && m_id == soldierId)
        setLevel(level);
}

void UIOrganizeItem::onUnregist() {
    // Outside replace mode the unit leaves the preset that the enclosing UIEntityOrganize shows,
    // so the card must then sit under one. In replace mode nothing is unregistered here, and only
    // m_sit is sent on.
    if (!isAllOrganize())
        return requestUnregist(m_entityType, m_id, object().getInParents<UIEntityOrganize>()->getPresetIndex());
    sendMessage(eUIMessage::SetReplaceOrganizeObjectStatus, false);
    sendMessage(eUIMessage::RunReplaceOrganizeObject, m_sit);
}

} // namespace Game
