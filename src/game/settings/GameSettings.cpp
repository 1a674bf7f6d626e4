/*
 * Names the tuning values for Fields, and looks up colours by grade and by card type. Each
 * describe() pairs a name with a pointer to a member. A struct that holds other structs names them
 * as single fields, and their own describe() covers what is inside, so the names nest from
 * GameSettings downwards. The two colour lookups walk a list from the front and fall back on a
 * default Color when nothing matches.
 */
#include "game/settings/GameSettings.h"

#include <algorithm>

namespace Game {

void GameSettings::GainItemEvent::describe(Fields<GainItemEvent>& f) {
    // The string is the name Fields gets for the value, and the pointer tells which member it
    // belongs to. Renaming the member in the header does not change the string, so the two have to
    // be kept in step by hand.
    f("speed", &GainItemEvent::speed)("eventCount", &GainItemEvent::eventCount)("runDelay", &GainItemEvent::runDelay);
    f("isUnscaledTime", &GainItemEvent::isUnscaledTime);
}

void GameSettings::RadialGainItemEvent::describe(Fields<RadialGainItemEvent>& f) {
    // Only the four fields this type adds. The inherited speed, eventCount, runDelay and
    // isUnscaledTime are named in GainItemEvent::describe().
    f("radialLength", &RadialGainItemEvent::radialLength)("radialAxis", &RadialGainItemEvent::radialAxis);
    f("radialSmoothTime", &RadialGainItemEvent::radialSmoothTime);
    f("radialMoveEndWait", &RadialGainItemEvent::radialMoveEndWait);
}

void GameSettings::BezierGainItemEvent::describe(Fields<BezierGainItemEvent>& f) {
    f("randAngle", &BezierGainItemEvent::randAngle)("centerCurveScale", &BezierGainItemEvent::centerCurveScale);
    f("centerPositionRate", &BezierGainItemEvent::centerPositionRate);
}

void GameSettings::Entity::Agent::describe(Fields<Agent>& f) {
    f("deadDisappearTime", &Agent::deadDisappearTime);
}

void GameSettings::Entity::Soldier::describe(Fields<Soldier>& f) {
    f("defaultAction", &Soldier::defaultAction);
}

void GameSettings::Entity::Hero::ResurrectionTime::describe(Fields<ResurrectionTime>& f) {
    f("baseTime", &ResurrectionTime::baseTime)("multiple", &ResurrectionTime::multiple);
}

void GameSettings::Entity::Hero::ResurrectionCost::describe(Fields<ResurrectionCost>& f) {
    f("multiple", &ResurrectionCost::multiple);
}

void GameSettings::Entity::Hero::describe(Fields<Hero>& f) {
    // Both structs have a field named multiple. They stay apart because each is named under its
    // own parent, so flattening the two into Hero would make the names clash.
    f("resurrectionTime", &Hero::resurrectionTime)("resurrectionCost", &Hero::resurrectionCost);
}

void GameSettings::Entity::Building::describe(Fields<Building>& f) {
    f("cunstrunctionAlpha", &Building::cunstrunctionAlpha);
}

void GameSettings::Entity::describe(Fields<Entity>& f) {
    f("agent", &Entity::agent)("soldier", &Entity::soldier)("hero", &Entity::hero)("building", &Entity::building);
}

void GameSettings::Battle::describe(Fields<Battle>& f) {
    f("normalMaxAttackingMeCount", &Battle::normalMaxAttackingMeCount);
    f("bossMaxAttackingMeCount", &Battle::bossMaxAttackingMeCount);
    f("towerAutoRepairShowStage", &Battle::towerAutoRepairShowStage);
    f("incMaxEnergyToolTipShowCount", &Battle::incMaxEnergyToolTipShowCount);
}

void GameSettings::Lobby::describe(Fields<Lobby>& f) {
    f("leftMenuMaxChildCount", &Lobby::leftMenuMaxChildCount);
}

void GameSettings::Effect::Damage::describe(Fields<Damage>& f) {
    f("hitColor", &Damage::hitColor)("hitTime", &Damage::hitTime);
}

void GameSettings::Effect::CardSelect::describe(Fields<CardSelect>& f) {
    f("hideTime", &CardSelect::hideTime)("hideEndWaitTime", &CardSelect::hideEndWaitTime);
    f("moveToCenterSpeed", &CardSelect::moveToCenterSpeed);
    f("moveToSenterEndWaitTime", &CardSelect::moveToSenterEndWaitTime)("scaleDownTime", &CardSelect::scaleDownTime);
    f("redrawCardWaitTime", &CardSelect::redrawCardWaitTime);
}

void GameSettings::Effect::describe(Fields<Effect>& f) {
    f("damage", &Effect::damage)("cardSelect", &Effect::cardSelect);
}

void GameSettings::Grades::Grade::describe(Fields<Grade>& f) {
    f("type", &Grade::type)("color", &Grade::color);
}

void GameSettings::Grades::describe(Fields<Grades>& f) {
    // One name stands for the whole list. The type and color inside an entry are named by
    // Grade::describe().
    f("grades", &Grades::grades);
}

void GameSettings::EntityZOrder::describe(Fields<EntityZOrder>& f) {
    f("tile", &EntityZOrder::tile)("road", &EntityZOrder::road)("character", &EntityZOrder::character);
    f("building", &EntityZOrder::building)("towerDeploySlot", &EntityZOrder::towerDeploySlot);
}

void GameSettings::AFK::OrthographicSize::describe(Fields<OrthographicSize>& f) {
    f("normalSize", &OrthographicSize::normalSize)("bossSize", &OrthographicSize::bossSize);
    f("changeTime", &OrthographicSize::changeTime)("smoothTime", &OrthographicSize::smoothTime);
}

void GameSettings::AFK::describe(Fields<AFK>& f) {
    f("orthographicSize", &AFK::orthographicSize);
}

void GameSettings::CameraShake::describe(Fields<CameraShake>& f) {
    f("count", &CameraShake::count)("range", &CameraShake::range);
}

void GameSettings::Common::CardTypeColor::describe(Fields<CardTypeColor>& f) {
    f("cardType", &CardTypeColor::cardType)("color", &CardTypeColor::color);
}

void GameSettings::Common::describe(Fields<Common>& f) {
    f("stageReadyBgColor", &Common::stageReadyBgColor)("notEnoughCurrencyColor", &Common::notEnoughCurrencyColor);
    f("enoughCurrencyColor", &Common::enoughCurrencyColor)("notTruncationStats", &Common::notTruncationStats);
    f("toastMsgShowTime", &Common::toastMsgShowTime)("selectCardWindowShowDelay", &Common::selectCardWindowShowDelay);
    f("damageHudRandomOffsetRangeX", &Common::damageHudRandomOffsetRangeX);
    f("showStatsInUpgradeUi", &Common::showStatsInUpgradeUi)("showBattleResultDelay", &Common::showBattleResultDelay);
    // cardTypeColors is a list like the grades, with its entries named by
    // CardTypeColor::describe().
    f("grayScaleIconColor", &Common::grayScaleIconColor)("cardTypeColors", &Common::cardTypeColors);
    f("afkHalthHudScale", &Common::afkHalthHudScale)("exceptionLanguages", &Common::exceptionLanguages);
    f("reviewStageId", &Common::reviewStageId);
    f("successCountToShowInterstitialAd", &Common::successCountToShowInterstitialAd);
}

void GameSettings::describe(Fields<GameSettings>& f) {
    // Names at this level keep the m_ of their members, unlike those in the nested structs. A new
    // group of settings needs a line here besides its own describe(), or its values are not passed
    // to Fields.
    f("m_radialGainItemEvent", &GameSettings::m_radialGainItemEvent);
    f("m_bezierGainItemEvent", &GameSettings::m_bezierGainItemEvent)("m_entity", &GameSettings::m_entity);
    f("m_battle", &GameSettings::m_battle)("m_lobby", &GameSettings::m_lobby)("m_effect", &GameSettings::m_effect);
    f("m_grades", &GameSettings::m_grades)("m_entityZOrder", &GameSettings::m_entityZOrder);
    f("m_afk", &GameSettings::m_afk)("m_cameraShake", &GameSettings::m_cameraShake);
    f("m_common", &GameSettings::m_common);
}

Color GameSettings::Grades::getColor(eGrade grade) const {
    // The first entry with this type wins, so if a grade is listed twice the later colour is not
    // used. An empty list ends the search at once, and the check against end() has to come before
    // the entry is read.
    const auto found = std::ranges::find(grades, grade, &Grade::type);
    return found == grades.end() ? Color() : found->color;
}

Color GameSettings::Common::getCardTypeColor(eCardType cardType) const {
    // Works as Grades::getColor() does, with cardType as the key. If a type is listed first as red
    // and then as blue, the answer is red, so the order of the list matters only for duplicates.
    const auto found = std::ranges::find(cardTypeColors, cardType, &CardTypeColor::cardType);
    return found == cardTypeColors.end() ? Color() : found->color;
}

} // namespace Game
