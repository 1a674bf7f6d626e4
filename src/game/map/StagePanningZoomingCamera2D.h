#pragma once

#include "zelnor/camera/PanningZoomingCamera2D.h"

namespace Game {
using namespace Zelnor;

// The battle's camera: it starts zoomed out, sweeps slowly during the intro and can follow the hero.
class StagePanningZoomingCamera2D : public PanningZoomingCamera2D {
public:
    // Nothing while there is no hero.
    using HeroLocator = std::function<std::optional<Vec3>()>;

    static void describe(Fields<StagePanningZoomingCamera2D>& f);

    using PanningZoomingCamera2D::initialize;
    void initialize(Vec3 position);
    void setIntroEventOption();
    void restoreOption() { setOption(m_oldOption); }
    // The intro's close view, as wide as on the reference screen: a narrower screen would cut off the castles.
    float introOrthographicSize() const;

    void setHeroLocator(HeroLocator locator) { m_locateHero = std::move(locator); }
    // The player cannot pan meanwhile. Ends by itself when the hero is gone.
    void followHero(bool isFollow);

private:
    Routine coFollowHero();

    float m_followHeroUpdateTime = 0.1f;
    Option m_introEventMouseOption;
    Option m_introEventTouchOption;
    RoutineHandle m_coFollowHero;
    Option m_oldOption;
    HeroLocator m_locateHero;
};

} // namespace Game
