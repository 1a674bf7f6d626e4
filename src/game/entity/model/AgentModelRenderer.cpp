/*
 * Tints, shows and hides the drawn parts of a model and flashes it when it is hurt. Every colour
 * change here ends in setColor, which picks the single figure, the list of figures or the sprites.
 * The lists must be filled before initialize runs, because it derives the cached figure and the
 * empty flag from them. The flash is a routine that runs on the owner and fades through setColor
 * frame by frame.
 */
#include "game/entity/model/AgentModelRenderer.h"

#include "game/settings/GameSettings.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

void AgentModelRenderer::describe(Fields<AgentModelRenderer>& f) {
    f("m_meshRenderers", &AgentModelRenderer::m_meshRenderers);
    f("m_spriteRenderers", &AgentModelRenderer::m_spriteRenderers);
}

void AgentModelRenderer::initialize() {
    // A flash that was cut off midway leaves this set, which would block all later ones.
    m_isShowingDamageEffect = false;
    m_isEmpty = m_meshRenderers.empty() && m_spriteRenderers.empty();
    m_onlyFigure = m_meshRenderers.size() == 1 ? m_meshRenderers.front() : nullptr;
    setActive(true);
    setDefaultColor();
}

void AgentModelRenderer::setColor(Color color) {
    if (m_onlyFigure) {
        m_onlyFigure->tint = color;
        return;
    }
    for (const Ref<SortGroup>& figure : m_meshRenderers)
        figure->tint = color;
    if (m_meshRenderers.empty())
        for (const Ref<SpriteRenderer>& sprite : m_spriteRenderers)
            sprite->color = color;
}

void AgentModelRenderer::setActive(bool isActive) {
    for (const Ref<SortGroup>& figure : m_meshRenderers)
        figure->object().setActive(isActive);
    if (m_meshRenderers.empty())
        for (const Ref<SpriteRenderer>& sprite : m_spriteRenderers)
            sprite->object().setActive(isActive);
}

void AgentModelRenderer::showDamageEffect(Component& owner) {
    if (!m_isShowingDamageEffect && !m_isEmpty && owner.object().isActive())
        owner.startRoutine(coShowDamageEffect());
}

Routine AgentModelRenderer::coShowDamageEffect() {
    const GameSettings::Effect::Damage damage = GameSettings::instance()->effect().damage;
    const Color white;
    m_isShowingDamageEffect = true;
    co_await coLerpColor(white, damage.hitColor, damage.hitTime);
    co_await coLerpColor(damage.hitColor, white, damage.hitTime);
    m_isShowingDamageEffect = false;
}

Routine AgentModelRenderer::coLerpColor(Color a, Color b, float lerpTime) {
    // With a time of 0.1 s and frames of 0.04 s, the mix is 0.4, then 0.8, then exactly b, so the
    // flash leaves no tint behind. A time of zero sets no colour at all.
    for (float elapsed = 0; elapsed < lerpTime;) {
        elapsed += TimeHelper::deltaTime();
        setColor(elapsed < lerpTime ? mix(a, b, elapsed / lerpTime) : b);
        co_await nextFrame();
    }
}

} // namespace Game
