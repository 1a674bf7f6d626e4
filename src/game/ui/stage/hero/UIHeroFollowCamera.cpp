/*
 * Switches camera following on and off while the hero lives. A toggle updates the button first and
 * then posts a message for the camera; the hero's death turns both off.
 */
#include "game/ui/stage/hero/UIHeroFollowCamera.h"

#include "game/entity/character/Hero.h"
#include "game/helper/GameMsgHelper.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"

namespace Game {

REGISTER_COMPONENT(UIHeroFollowCamera);

void UIHeroFollowCamera::describe(Fields<UIHeroFollowCamera>& f) {
    using Self = UIHeroFollowCamera;
    f("m_onEffect", &Self::m_onEffect)("m_text", &Self::m_text)("m_bg", &Self::m_bg);
    f("m_on", &Self::m_on)("m_off", &Self::m_off);
    f.method("onToggle", &Self::onToggle);
}

void UIHeroFollowCamera::onCreated() {
    registMessage(eUIMessage::DeadHero, &UIHeroFollowCamera::setOff);
}

void UIHeroFollowCamera::onToggle() {
    // Without a living hero a toggle does nothing. setOff skips this test, so following can still
    // be ended after his death.
    if (findLivingHero())
        follow(!m_isOn);
}

void UIHeroFollowCamera::setOn(bool isOn) {
    m_isOn = isOn;
    m_bg->color = (isOn ? m_on : m_off).bgColor;
    m_text->text = isOn ? StringHelper::get("on") : StringHelper::get("off");
    m_onEffect->setActive(isOn);
}

void UIHeroFollowCamera::follow(bool isOn) {
    setOn(isOn);
    GameMsgHelper::instance()->add(std::make_shared<FollowHeroWithCameraMsg>(isOn));
}

} // namespace Game
