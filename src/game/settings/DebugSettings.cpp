/*
 * Gives Fields the name and the member pointer of each debug setting, group by group. Every group
 * has its own describe(), and that of DebugSettings lists the groups themselves, which makes the
 * whole description a tree. The compiler checks the pointers, but not that a name agrees with its
 * member or that every member is listed, so both have to be kept in step with the header by hand.
 */
#include "game/settings/DebugSettings.h"

namespace Game {

// A call to f returns something that takes the next pair, so several pairs can share a line; where
// the lines break has no meaning.
void DebugSettings::EditorValues::describe(Fields<EditorValues>& f) {
    f("addCurrencyType", &EditorValues::addCurrencyType)("addCurrencyValue", &EditorValues::addCurrencyValue);
    f("addItemId", &EditorValues::addItemId)("addItemValue", &EditorValues::addItemValue);
    f("addSeasonPassExp", &EditorValues::addSeasonPassExp)("deadEntityType", &EditorValues::deadEntityType);
}

void DebugSettings::DefaultValue::describe(Fields<DefaultValue>& f) {
    f("gem", &DefaultValue::gem)("gold", &DefaultValue::gold)("mineral", &DefaultValue::mineral);
}

void DebugSettings::Account::describe(Fields<Account>& f) {
    f("level", &Account::level);
}

// This is the type of all nine members of Entity, so a field added here is added to each of them.
void DebugSettings::Gizmo::describe(Fields<Gizmo>& f) {
    f("isShow", &Gizmo::isShow)("color", &Gizmo::color);
}

void DebugSettings::Entity::describe(Fields<Entity>& f) {
    f("isShowQuadTreeLeafNode", &Entity::isShowQuadTreeLeafNode)("isShowAttackRange", &Entity::isShowAttackRange);
    f("isShowEnemySearchRange", &Entity::isShowEnemySearchRange);
    f("isShowAttackingTarget", &Entity::isShowAttackingTarget)("isShowAttackingMe", &Entity::isShowAttackingMe);
    f("isShowGoalAlias", &Entity::isShowGoalAlias)("isShowRadius", &Entity::isShowRadius);
    f("isShowSkillAttackRange", &Entity::isShowSkillAttackRange);
    f("isShowAreaSkillAreaRange", &Entity::isShowAreaSkillAreaRange);
}

// Sets, numbers and switches are listed alike, because the type comes from the member pointer and
// not from the name.
void DebugSettings::Battle::describe(Fields<Battle>& f) {
    f("invicibleEntities", &Battle::invicibleEntities)("isSpawnMonster", &Battle::isSpawnMonster);
    f("spawnMonsterId", &Battle::spawnMonsterId)("constructionTime", &Battle::constructionTime);
    f("alwaysRunTriggerStats", &Battle::alwaysRunTriggerStats);
}

void DebugSettings::Card::describe(Fields<Card>& f) {
    f("cardPoolIds", &Card::cardPoolIds);
}

void DebugSettings::Stage::describe(Fields<Stage>& f) {
    f("lastClearStageId", &Stage::lastClearStageId)("lastClearDifficulty", &Stage::lastClearDifficulty);
}

void DebugSettings::Item::describe(Fields<Item>& f) {
    f("isGetAllEquipment", &Item::isGetAllEquipment);
}

void DebugSettings::Mission::describe(Fields<Mission>& f) {
    f("isAllClear", &Mission::isAllClear);
}

void DebugSettings::Attendance::describe(Fields<Attendance>& f) {
    f("lastReceiveDay", &Attendance::lastReceiveDay);
}

void DebugSettings::Shop::describe(Fields<Shop>& f) {
    f("packageShopLimitSecond", &Shop::packageShopLimitSecond);
}

void DebugSettings::AFK::describe(Fields<AFK>& f) {
    f("startRound", &AFK::startRound)("monsterId", &AFK::monsterId);
}

void DebugSettings::Tutorial::describe(Fields<Tutorial>& f) {
    f("isActive", &Tutorial::isActive)("completeIds", &Tutorial::completeIds);
}

void DebugSettings::Common::describe(Fields<Common>& f) {
    f("openUnlockContentTypes", &Common::openUnlockContentTypes);
}

// Names carry the `m_` prefix here but not inside the groups, so the gem value is found under
// m_defaultValue and then gem. As a static member, this function can name the private members. A
// new group needs its own describe() and a pair here.
void DebugSettings::describe(Fields<DebugSettings>& f) {
    f("m_editorValues", &DebugSettings::m_editorValues)("m_defaultValue", &DebugSettings::m_defaultValue);
    f("m_account", &DebugSettings::m_account)("m_entity", &DebugSettings::m_entity);
    f("m_battle", &DebugSettings::m_battle)("m_card", &DebugSettings::m_card)("m_stage", &DebugSettings::m_stage);
    f("m_item", &DebugSettings::m_item)("m_mission", &DebugSettings::m_mission);
    f("m_attendance", &DebugSettings::m_attendance)("m_shop", &DebugSettings::m_shop)("m_afk", &DebugSettings::m_afk);
    f("m_tutorial", &DebugSettings::m_tutorial)("m_common", &DebugSettings::m_common);
}

} // namespace Game
