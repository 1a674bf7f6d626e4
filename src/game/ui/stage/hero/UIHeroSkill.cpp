/*
 * Casts the hero's skill on a click and shows its cooldown. Two clocks are involved: the gauge
 * started here, and the remaining time that SkillHelper reports for the hero. The gauge drives the
 * display, but when it runs out the skill's own time decides whether the icon comes back or the
 * gauge goes on. A newly spawned hero starts with the icon shown.
 */
#include "game/ui/stage/hero/UIHeroSkill.h"

#include "game/entity/character/Hero.h"
#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/BattlePackets.h"
#include "game/skill/SkillHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/table/battle/SkillTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/world/StageHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UIHeroSkill);

namespace {

int skillIdOf(int heroId) {
    return rowOf<HeroRow>(heroId)->skillId();
}

} // namespace

void UIHeroSkill::describe(Fields<UIHeroSkill>& f) {
    f("m_skillOnEffect", &UIHeroSkill::m_skillOnEffect)("m_skillIcon", &UIHeroSkill::m_skillIcon);
    f("m_coolTime", &UIHeroSkill::m_coolTime);
    f.method("onClick", &UIHeroSkill::onClick);
}

void UIHeroSkill::onCreated() {
    registMessage(eUIMessage::TransformHero, &UIHeroSkill::setSkillIcon);
    registMessage(eUIMessage::CompleteSpawnHero, &UIHeroSkill::onCompleteSpawnHero);
}

void UIHeroSkill::initalize() {
    setOnSkill(true);
    setSkillIcon(StageHelper::instance().heroId());
}

void UIHeroSkill::onCompleteSpawnHero() {
    m_coolTime->stop();
    setOnSkill(true);
}

void UIHeroSkill::setOnSkill(bool isOn) {
    // The icon with its effect and the gauge exclude each other.
    m_skillOnEffect->setActive(isOn);
    m_skillIcon->object().setActive(isOn);
    m_coolTime->object().setActive(!isOn);
}

void UIHeroSkill::setSkillIcon(int heroId) {
    m_skillIcon->sprite = GameResourceHelper::getInstance()->getSprite(rowOf<SkillRow>(skillIdOf(heroId))->iconId());
}

void UIHeroSkill::onClick() {
    const Ref<Hero> hero = findLivingHero();
    if (m_coolTime->isCoolTime() || TimeHelper::isPause() || !hero)
        return;
    setOnSkill(false);
    startCoolTime();
    hero->addSkillGoal();
    requestUseHeroSkill();
}

void UIHeroSkill::startCoolTime() {
    m_coolTime->start(static_cast<float>(getCoolTime()), boundTo(this, [this] { endCoolTime(); }), getCoolTimeFormat);
}

void UIHeroSkill::endCoolTime() {
    const float left = getSkillSecondsLeft();
    // Without a living hero the time left is 0, so the display returns to ready.
    if (left <= 0)
        return setOnSkill(true);
    // At double speed game time is up first, and a cast would come to nothing.
    const float whole = std::max(static_cast<float>(getCoolTime()), left);
    // Starts again part way through, so the gauge carries on rather than refills: with a cooldown
    // of 10 and 4 seconds left, whole is 10 and 6 count as passed. If left is longer than the
    // cooldown, it becomes the whole length. At least 0.01 second remains to run.
    m_coolTime->start(whole, m_coolTime->endCallback(), getCoolTimeFormat, true, whole - std::max(left, 0.01f));
}

int UIHeroSkill::getCoolTime() {
    const Ref<Hero> hero = findLivingHero();
    if (!hero)
        return 0;
    const auto skill = rowOf<SkillRow>(skillIdOf(hero->id()));
    return SkillHelper::getSkillStats(*skill, hero->stats().lastSkillStats().get()).getIntValue(eStat::SkillCooldown);
}

float UIHeroSkill::getSkillSecondsLeft() {
    const Ref<Hero> hero = findLivingHero();
    return hero ? SkillHelper::instance().getSecondsLeft(hero->uuid(), skillIdOf(hero->id())) : 0;
}

std::string UIHeroSkill::getCoolTimeFormat(double totalSecond, int, int, int, int) {
    // The larger of the two clocks is shown, cut to whole seconds: 2.5 on the gauge and 5.9 for
    // the skill give 5.
    return StringHelper::get("cool_time_int_value",
                             static_cast<int>(std::max<double>(totalSecond, getSkillSecondsLeft())));
}

void UIHeroSkill::requestUseHeroSkill() {
    GameLocalDataHelper::getInstance()->request(Req_UseHeroSkill{});
}

} // namespace Game
