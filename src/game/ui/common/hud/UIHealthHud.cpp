/*
 * Sets up a pooled health bar and swaps its sprite for a moment on healing.
 */
#include "game/ui/common/hud/UIHealthHud.h"

namespace Game {

REGISTER_COMPONENT(UIHealthHud);

void UIHealthHud::pushRestore() {
    // The hud may go back in mid-flash; unless the bar's own sprite returns now, the next
    // initialize() would store the flash sprite as the original.
    if (m_oriBarSprite)
        m_gauge->setBarSprite(m_oriBarSprite);
    UIGameHud::pushRestore();
}

void UIHealthHud::initialize(Ref<Object> parent, const Data& data) {
    UIGameHud::initialize(parent, data.positionObject);
    m_entityUuid = data.entityUuid;
    m_gauge->setActive(true);
    setMaxHealth(data.health);
    m_oriBarSprite = m_gauge->bar()->getSprite();
}

void UIHealthHud::setHealing(float health) {
    m_gauge->setValue(health);
    if (m_healing.gaugeBarSprite)
        startRoutine(coHealing());
}

Routine UIHealthHud::coHealing() {
    m_gauge->setBarSprite(m_healing.gaugeBarSprite);
    co_await waitSeconds(m_healing.effectTime);
    m_gauge->setBarSprite(m_oriBarSprite);
}

} // namespace Game
