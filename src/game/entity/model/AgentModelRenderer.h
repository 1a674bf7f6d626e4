#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "game/entity/EntityTypes.h"

namespace Game {

// Colours and hides the drawn parts of a model: its whole figures or, when it has none, its loose sprites.
class AgentModelRenderer {
public:
    static void describe(Fields<AgentModelRenderer>& f);

    // Shown and white, however it was put away.
    void initialize();
    void setColor(Color color);
    void setDefaultColor() { setColor(Color()); }
    void setAlpha(float alpha) { setColor(Color().withAlpha(alpha)); }
    void setActive(bool isActive);
    // Flashes, unless it is flashing. `owner` must hold this renderer.
    void showDamageEffect(Component& owner);

private:
    Routine coShowDamageEffect();
    Routine coLerpColor(Color a, Color b, float lerpTime);

    std::vector<Ref<SortGroup>> m_meshRenderers;
    std::vector<Ref<SpriteRenderer>> m_spriteRenderers;
    // A model's usual single figure, kept here so that a flash, which tints it each frame, need not read the list.
    Ref<SortGroup> m_onlyFigure;
    bool m_isEmpty = true;
    bool m_isShowingDamageEffect = false;
};

} // namespace Game
