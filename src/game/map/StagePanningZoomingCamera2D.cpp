/*
 * Steers the battle camera through its start, its intro and the time it follows the hero. It sets
 * destinations and options, and leaves the movement itself to the base camera. Following runs as a
 * routine that asks the locator for the hero's position at intervals, with panning switched off in
 * the meantime.
 */
#include "game/map/StagePanningZoomingCamera2D.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Game {

REGISTER_COMPONENT(StagePanningZoomingCamera2D);

void StagePanningZoomingCamera2D::describe(Fields<StagePanningZoomingCamera2D>& f) {
    using Self = StagePanningZoomingCamera2D;
    f("m_followHeroUpdateTime", &Self::m_followHeroUpdateTime);
    f("m_introEventMouseOption", &Self::m_introEventMouseOption);
    f("m_introEventTouchOption", &Self::m_introEventTouchOption);
}

void StagePanningZoomingCamera2D::initialize(Vec3 position) {
    initialize();
    // Gives restoreOption a valid option even if the intro is skipped.
    m_oldOption = option();
    setDestOrthographicSize(orthogonalSizeRange().max);
    setPosition(position);
}

void StagePanningZoomingCamera2D::setIntroEventOption() {
    // A second call before restoreOption would save the intro's option as the old one.
    m_oldOption = option();
    setOption(m_introEventTouchOption);
}

float StagePanningZoomingCamera2D::introOrthographicSize() const {
    const float referenceAspect = Canvas::referenceSize.x / Canvas::referenceSize.y;
    // Visible width is size times aspect. With a reference aspect of 2 and a screen of 1, the size
    // doubles and the width stays equal; on a wider screen the factor stops at 1.
    return orthogonalSizeRange().min * std::max(1.f, referenceAspect / getCamera()->aspect());
}

void StagePanningZoomingCamera2D::followHero(bool isFollow) {
    constexpr int panning = static_cast<int>(eMode::Panning);
    // Changes the panning bit alone, so the other modes keep their state. Ending the follow sets
    // the bit even if panning was off before it began.
    setEnableMode(isFollow ? enableMode() & ~panning : enableMode() | panning);
    if (!isFollow)
        m_coFollowHero.stop();
    else if (!m_coFollowHero.isRunning())
        m_coFollowHero = startRoutine(coFollowHero());
}

Routine StagePanningZoomingCamera2D::coFollowHero() {
    // A missing locator counts as no hero, so the loop ends at once.
    while (const std::optional<Vec3> hero = m_locateHero ? m_locateHero() : std::nullopt) {
        setDestPanPosition(*hero);
        co_await waitSeconds(m_followHeroUpdateTime);
    }
    // Gives panning back to the player when the hero is gone.
    followHero(false);
}

} // namespace Game
