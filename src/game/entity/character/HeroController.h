#pragma once

#include "engine/picking/Collider.h"
#include "game/entity/EntityTypes.h"

namespace Game {

class Hero;

// Sends the hero to where the ground is tapped.
class HeroController : public Component {
public:
    static void describe(Fields<HeroController>& f);

    // In the stage scene.
    void initialize(Hero& hero);
    void onFrame() override;

private:
    bool isDragged(Vec2 position, Vec2 sensitivity) const;
    void moveHero();

    // In pixels.
    Vec2 m_dragMouseSensitivity{0.1f};
    Vec2 m_dragTouchSensitivity{5};
    Ref<Hero> m_hero;
    Vec2 m_mouseDownPosition{0};
    bool m_isEnableMove = false;
    Ref<Collider> m_moveCollider;
};

} // namespace Game
