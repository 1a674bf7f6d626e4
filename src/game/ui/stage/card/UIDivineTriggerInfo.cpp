/*
 * Keeps three icons that tell whether the hero, the soldiers and the towers can trigger the divine
 * skill. Cards are checked as they are chosen, and the hero's equipment when a hero is created or
 * transformed. Both paths meet in checkStatEffect(), which sets flags on the icons, and the
 * colours are then taken from those flags. A click opens a tooltip with the skill's name, which
 * closes itself.
 */
#include "game/ui/stage/card/UIDivineTriggerInfo.h"

#include "engine/input/Input.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/character/Hero.h"
#include "game/table/AllTables.h"
#include "game/table/GameTableHelper.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"

namespace Game {

REGISTER_COMPONENT(UIDivineToolTip);
REGISTER_COMPONENT(UIDivineTriggerInfo);

// Used both to recognise the effects that count and to name the skill in the tooltip, so the two
// cannot drift apart.
constexpr int divineSkillId = 6;

void UIDivineToolTip::describe(Fields<UIDivineToolTip>& f) {
    f("m_name", &UIDivineToolTip::m_name)("m_animator", &UIDivineToolTip::m_animator);
    f.method("onAnimationCloseEndEvent", &UIDivineToolTip::onAnimationCloseEndEvent);
}

void UIDivineToolTip::initialize() {
    setName();
    m_isOpened = true;
}

void UIDivineToolTip::onFrame() {
    if (m_isOpened && service<Input>().isPointerHeld()) {
        // Cleared at once, so that a press held over several frames starts the closing motion a
        // single time. The object is destroyed later, by onAnimationCloseEndEvent().
        m_isOpened = false;
        setMotion(eMotion::Close);
    }
}

void UIDivineToolTip::setName() {
    m_name->text = StringHelper::get(rowOf<SkillRow>(divineSkillId)->nameId());
}

void UIDivineTriggerInfo::describe(Fields<UIDivineTriggerInfo>& f) {
    using Self = UIDivineTriggerInfo;
    f("m_onColor", &Self::m_onColor)("m_offColor", &Self::m_offColor)("m_toolTipParent", &Self::m_toolTipParent);
    f("m_hero", &Self::m_hero)("m_soldier", &Self::m_soldier)("m_tower", &Self::m_tower);
    f.method("onClick", &Self::onClick);
}

void UIDivineTriggerInfo::onCreated() {
    registMessage(eUIMessage::CompleteSelectCard, &UIDivineTriggerInfo::checkCard);
    registMessage(eUIMessage::CreateHero, &UIDivineTriggerInfo::checkHeroEquipments);
    registMessage(eUIMessage::TransformHero, &UIDivineTriggerInfo::onTransformHero);
}

void UIDivineTriggerInfo::checkCard(int cardId) {
    const auto row = rowOf<CardRow>(cardId);
    for (const StatEffect& effect : row->statEffects())
        checkStatEffect(effect, eOnType::Card);
    updateOnOffColors();
}

void UIDivineTriggerInfo::checkHeroEquipments(Ref<Hero> hero) {
    if (!hero)
        return;
    for (const auto& item : hero->getEquipmentItems()) {
        // An entry in the equipment list can be null.
        if (!item)
            continue;
        // Effects depend on both the item and its grade. A pair without a row adds nothing.
        if (const auto row = tableOf<EquipmentGradeTable>().findRow(item->id(), static_cast<eGrade>(item->grade())))
            for (const StatEffect& effect : row->statEffects())
                checkStatEffect(effect, eOnType::Equipment);
    }
    setOnOffColor(m_hero);
}

void UIDivineTriggerInfo::onTransformHero() {
    // setOn() can switch a flag on but not off, so the old equipment's flag is cleared before the
    // new form is checked. The flag from cards stays: a hero lit by a card remains lit whatever
    // the new form wears.
    m_hero.setOffEquipment();
    checkHeroEquipments(EntityHelper::instance()->getHero());
}

void UIDivineTriggerInfo::checkStatEffect(const StatEffect& statEffect, eOnType onType) {
    // All three conditions must hold: the effect concerns a skill trigger, the skill is the divine
    // one, and the stat is a chance to trigger.
    if (statEffect.subObjectType != eStatEffectSubObjectType::SkillTrigger || statEffect.skillId != divineSkillId ||
        !isChanceTriggerStat(statEffect.statType))
        return;
    // Effects aimed at anything but these three are ignored.
    if (statEffect.mainObjectType == eStatEffectMainObjectType::Soldier)
        m_soldier.setOn(onType);
    else if (statEffect.mainObjectType == eStatEffectMainObjectType::Tower)
        m_tower.setOn(onType);
    else if (statEffect.mainObjectType == eStatEffectMainObjectType::Hero)
        m_hero.setOn(onType);
}

void UIDivineTriggerInfo::updateOnOffColors() {
    // With no icon lit the whole display is hidden. The first card that lights one brings it back.
    object().setActive(!isAllOff());
    setOnOffColor(m_hero);
    setOnOffColor(m_soldier);
    setOnOffColor(m_tower);
}

void UIDivineTriggerInfo::loadToolTip() {
    loadWidget<UIDivineToolTip>(eResource::UIDivineToolTip, m_toolTipParent)->initialize();
}

} // namespace Game
