#include "engine/render/Preload.h"

#include "engine/render/Graphics.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(Preload);

void Preload::describe(Fields<Preload>& f) {
    f("atOnce", &Preload::m_atOnce)("soon", &Preload::m_soon)("greySoon", &Preload::m_greySoon);
}

void Preload::onEnabled() {
    if (!m_kept.empty())
        return;
    for (const Asset<Atlas>& atlas : m_atOnce)
        for (const std::shared_ptr<const Texture>& page : atlas->pages())
            m_kept.push_back(Texture::keptOnDevice(page));
    service<Graphics>().makeNow(m_kept);
    std::vector<std::shared_ptr<const Texture>> soon;
    for (const Asset<Atlas>& atlas : m_soon)
        std::ranges::copy(atlas->pages(), std::back_inserter(soon));
    for (const Asset<Atlas>& atlas : m_greySoon)
        for (const std::shared_ptr<const Texture>& page : atlas->pages())
            soon.push_back(page->greyTwin());
    for (const std::shared_ptr<const Texture>& texture : soon)
        m_kept.push_back(Texture::keptOnDevice(texture));
    startRoutine(coPrepare(std::move(soon)));
}

// A scene's first frames are its longest, and starting a page adds several milliseconds to a frame.
Routine Preload::coPrepare(std::vector<std::shared_ptr<const Texture>> textures) {
    co_await waitRealSeconds(0.5f);
    for (const std::shared_ptr<const Texture>& texture : textures)
        service<Graphics>().prepare(texture);
}

} // namespace Engine
