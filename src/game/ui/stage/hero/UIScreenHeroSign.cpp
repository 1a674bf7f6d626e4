/*
 * Shows a sign pointing to the hero while he is outside the main camera's view. The icon changes
 * when he transforms, and the target position is read from his entity.
 */
#include "game/ui/stage/hero/UIScreenHeroSign.h"

#include "engine/render/Camera.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/character/Hero.h"
#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/ui/common/eUIMessage.h"
#include "game/world/StageHelper.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {

REGISTER_COMPONENT(UIScreenHeroSign);

void UIScreenHeroSign::onCreated() {
    registMessage(eUIMessage::TransformHero, &UIScreenHeroSign::setIcon);
}

void UIScreenHeroSign::initialze(UiRect& rtCanvas, UiRect& rtSafeArea) {
    UIScreenSign::initialze(rtCanvas, rtSafeArea);
    setIcon(StageHelper::instance().heroId());
}

void UIScreenHeroSign::setIcon(int heroId) {
    m_icon->sprite = GameResourceHelper::getInstance()->getSprite(rowOf<HeroRow>(heroId)->spriteId());
}

Vec3 UIScreenHeroSign::getTargetPosition() const {
    const Ref<Hero> hero = EntityHelper::instance()->getHero();
    // Without a hero the origin stands in, though updateArrow hides the sign in that case.
    return hero ? hero->position() : Vec3(0);
}

void UIScreenHeroSign::updateArrow() {
    const Ref<Hero> hero = EntityHelper::instance()->getHero();
    // A missing hero counts as not off screen, so the content is hidden and the arrow is left
    // alone.
    const bool isOffScreen = hero && !GraphicHelper::isInCamera(*Camera::main(), hero->object());
    m_content->setActive(isOffScreen);
    if (isOffScreen)
        setForwardArrow();
}

} // namespace Game
