/*
 * Runs the unit under the player's control, from equipment and stats to stick input and the change
 * into another hero. Attacks, skills and hits taken all set one time stamp, from which
 * isCombatState() works out its answer on demand. The range indicator outlives a single model:
 * each new model takes it over, setMotion() shows it for the walk alone, and Dispose() destroys
 * it.
 */
#include "game/entity/character/Hero.h"

#include "game/common/GameHelper.h"
#include "game/entity/model/CharacterModels.h"
#include "game/goal/DefaultGoals.h"
#include "game/goal/HeroMoveGoals.h"
#include "game/goal/StandingGoals.h"
#include "game/helper/GameMsgHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/ItemPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/ui/common/eUIMessage.h"
#include "game/world/messages/GameMsg.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

REGISTER_COMPONENT(Hero);

void Hero::Dispose() {
    // The UI is told here and not in setDead(), so it hears of the loss when the hero is disposed,
    // and only in the battle state.
    if (GameHelper::isBattleState())
        UIComponent::sendMessage(eUIMessage::DeadHero);
    destroyAttackRangeIndicator();
    Character::Dispose();
}

void Hero::initialize(EntityData& data) {
    // A failed request leaves m_equipmentItems as it was.
    GameLocalDataHelper::getInstance()->request(Req_GetEquipmentItems{.heroId = data.id},
                                                [&](const Res_GetEquipmentItems& res) {
                                                    if (res.isSuccess())
                                                        m_equipmentItems = res.equipmentItems;
                                                });
    Character::initialize(data);
    m_nonCombatTime = rowOf<GameSettingRow>(GameSettingRow::eType::NonCombatTime)->toIntValue();
}

void Hero::initStat(int id, int level) {
    Character::initStat(id, level);
    const auto row = tableOf<HeroUpgradeTable>().findRow(id, level);
    // findRow() gives null for a pair of id and level that the table lacks, and row->stats() must
    // not be reached with it.
    if (!row)
        fail("hero {} has no level {}", id, level);
    setStats(id, row->stats());
}

const std::vector<int>* Hero::getSkillTriggerIds(int id) const {
    return &rowOf<HeroRow>(id)->skillTriggerIds();
}

int Hero::getSkillId(int id) const {
    return rowOf<HeroRow>(id)->skillId();
}

void Hero::initGoalAgent(Uuid uuid) {
    Agent::initGoalAgent(uuid, std::make_shared<HeroDefaultGoal>());
}

void Hero::initSfxIds(int id) {
    m_meleeAttackSfxId = rowOf<HeroRow>(id)->meleeAttackSfxId();
}

void Hero::loadModel(bool /*isUpgrade*/) {
    const auto row = rowOf<HeroRow>(id());
    setAttackType(row->attackType());
    Entity::loadModel<HeroModel>(row->modelId());
}

void Hero::setModel(EntityModel& model, const EntityModel::EntityData& data) {
    Character::setModel(model, data);
    loadAttackRangeIndicator();
}

void Hero::loadAttackRangeIndicator() {
    // The first model creates the indicator. A later one, as after transformation(), only takes it
    // over as a child of its own center, so a hero holds one at most.
    if (m_attackRangeIndicator)
        GraphicHelper::setParent(center(), m_attackRangeIndicator->object());
    else
        m_attackRangeIndicator =
            GameResourceHelper::getInstance()->loadAttackRangeIndicator(center(), stats().attackRange());
    // Tested again because loading may have given nothing. It stays hidden until setMotion()
    // starts a walk.
    if (m_attackRangeIndicator)
        m_attackRangeIndicator->object().setActive(false);
}

void Hero::destroyAttackRangeIndicator() {
    // The member is emptied before the object is destroyed, so a second call finds nothing to do.
    if (const Ref<AttackRangeIndicator> indicator = std::exchange(m_attackRangeIndicator, {}))
        indicator->object().destroy();
}

void Hero::applyStats() {
    Character::applyStats();
    // Stats may be applied before there is an indicator. Nothing is lost then, as
    // loadAttackRangeIndicator() reads the range itself when it creates one.
    if (m_attackRangeIndicator)
        m_attackRangeIndicator->setAttackRange(stats().attackRange());
}

void Hero::setMotion(eEntityMotion motion, bool isLoop) {
    Character::setMotion(motion, isLoop);
    if (m_attackRangeIndicator)
        m_attackRangeIndicator->object().setActive(motion == eEntityMotion::Walk);
}

void Hero::transformation(int newHeroId) {
    if (isDead())
        return;
    // Motion and direction belong to the old model, so they are read before the base call and
    // loadModel() replace it.
    const bool wasWalking = isCurMotion(eEntityMotion::Walk);
    const bool wasAttacking = isCurMotion(eEntityMotion::Attack) || isCurMotion(eEntityMotion::Attack01);
    const eEntityDirection direction = model() ? model()->direction() : eEntityDirection::None;
    Character::transformation(newHeroId);
    loadModel(false);
    setDirection(direction);
    // Only attacks and walks are taken up again. A hero changed in the middle of its skill motion
    // matches neither branch and keeps whatever motion the new model starts with.
    if (wasAttacking)
        attack();
    else if (wasWalking)
        setMotion(eEntityMotion::Walk, true);
}

void Hero::setAnimationEvents() {
    Character::setAnimationEvents();
    if (model())
        model()->setMotionEvent(eEntityMotionEvent::Skill, boundTo(this, &Hero::skillEvent));
}

void Hero::attackEvent() {
    if (isDead())
        return;
    Character::attackEvent();
    markCombat();
}

void Hero::skillEvent() {
    if (isDead())
        return;
    runSkill(skillId(), nullptr);
    markCombat();
}

bool Hero::setDamage(float attackPower, int attackCount, Uuid attackerUuid) {
    const bool isHit = Character::setDamage(attackPower, attackCount, attackerUuid);
    // A blow that the base class does not count as a hit leaves the combat time alone.
    if (isHit)
        markCombat();
    return isHit;
}

void Hero::markCombat() {
    m_combatStateTicks = service<Clock>().localNow();
}

bool Hero::isCombatState() const {
    // With m_nonCombatTime at 5, a blow 4 seconds ago still counts as combat and one 5 seconds ago
    // does not.
    return (service<Clock>().localNow() - m_combatStateTicks) / ticksPerSecond < m_nonCombatTime;
}

void Hero::setDead() {
    Character::setDead();
    if (GameHelper::isAFKScene())
        GameMsgHelper::instance()->add(std::make_shared<SetAFKSceneStateMsg>(eAFKSceneState::Fail));
}

void Hero::addSkillGoal() {
    addGoal(std::make_shared<SkillGoal>());
}

void Hero::addMoveControlPadGoal() {
    if (isCurMotion(eEntityMotion::Skill))
        return;
    clearGoal();
    // Cleared so that the new goal does not set off in the direction left from the last press.
    m_padDir = Vec3(0);
    m_isPadHeld = true;
    addGoal(std::make_shared<MoveHeroToControlPadGoal>());
}

void Hero::endMoveControlPadGoal() {
    m_isPadHeld = false;
    // Letting go of the stick ends only the stick's own goal. If another goal has taken its place,
    // such as a walk to a tapped point, that one goes on.
    if (getCurrentGoalType() == toInt(eGoal::MoveHeroToControlPad))
        clearGoal();
}

} // namespace Game
