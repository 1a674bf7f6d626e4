#pragma once

#include "engine/render/Atlas.h"
#include "engine/scene/Component.h"

namespace Engine {

// The atlases that a scene shows soon after it starts, in its waves and windows: their pages are made in the frames
// after it loads rather than in the frame that first shows them, and stay on the device while the scene lives. Those
// that its first frames show are made as it loads; `greySoon` names those whose grey twins it shows, for what is
// locked.
class Preload : public Component {
public:
    static void describe(Fields<Preload>& f);

    void onEnabled() override;

private:
    Routine coMake(std::vector<std::shared_ptr<const Texture>> atOnce,
                   std::vector<std::shared_ptr<const Texture>> soon);

    std::vector<Asset<Atlas>> m_atOnce;
    std::vector<Asset<Atlas>> m_soon;
    std::vector<Asset<Atlas>> m_greySoon;
    std::vector<std::shared_ptr<const Texture>> m_kept;
};

} // namespace Engine
