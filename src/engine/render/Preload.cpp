#include "engine/render/Preload.h"

#include "engine/render/Graphics.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(Preload);

void Preload::describe(Fields<Preload>& f) {
    f("atOnce", &Preload::m_atOnce)("soon", &Preload::m_soon)("greySoon", &Preload::m_greySoon);
}

// Kept at once, so that the clean-up after a load leaves what the old scene showed too.
void Preload::onEnabled() {
    if (!m_kept.empty())
        return;
    std::vector<std::shared_ptr<const Texture>> atOnce, soon;
    for (const Asset<Atlas>& atlas : m_atOnce)
        std::ranges::copy(atlas->pages(), std::back_inserter(atOnce));
    for (const Asset<Atlas>& atlas : m_soon)
        std::ranges::copy(atlas->pages(), std::back_inserter(soon));
    for (const Asset<Atlas>& atlas : m_greySoon)
        for (const std::shared_ptr<const Texture>& page : atlas->pages())
            soon.push_back(page->greyTwin());
    for (const auto* textures : {&atOnce, &soon})
        for (const auto& texture : *textures)
            m_kept.push_back(Texture::keptOnDevice(texture));
    startRoutine(coMake(std::move(atOnce), std::move(soon)));
}

// Once the load's frame is drawn, the old scene's pages are gone. The others wait past the scene's first frames, its
// longest, and until the pages that only caches hold have left the device.
Routine Preload::coMake(std::vector<std::shared_ptr<const Texture>> atOnce,
                        std::vector<std::shared_ptr<const Texture>> soon) {
    co_await endOfFrame();
    service<Graphics>().makeNow(atOnce);
    co_await waitRealSeconds(Atlas::unshownPagesLeaveAfter + 0.1f);
    for (const std::shared_ptr<const Texture>& texture : soon)
        service<Graphics>().prepare(texture);
}

} // namespace Engine
