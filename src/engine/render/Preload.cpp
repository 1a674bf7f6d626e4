#include "engine/render/Preload.h"

#include "engine/render/Graphics.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(Preload);

void Preload::describe(Fields<Preload>& f) {
    f("atOnce", &Preload::m_atOnce)("soon", &Preload::m_soon);
}

void Preload::onEnabled() {
    if (!m_kept.empty())
        return;
    for (const Asset<Atlas>& atlas : m_atOnce)
        keep(atlas);
    service<Graphics>().makeNow(m_kept);
    for (const Asset<Atlas>& atlas : m_soon)
        keep(atlas);
    startRoutine(coPrepareSoon());
}

// A scene's first frames are its longest, and starting a page adds several milliseconds to a frame.
Routine Preload::coPrepareSoon() {
    co_await waitRealSeconds(0.5f);
    for (const Asset<Atlas>& atlas : m_soon)
        for (const std::shared_ptr<const Texture>& page : atlas->pages())
            service<Graphics>().prepare(page);
}

void Preload::keep(const Asset<Atlas>& atlas) {
    for (const std::shared_ptr<const Texture>& page : atlas->pages())
        m_kept.push_back(Texture::keptOnDevice(page));
}

} // namespace Engine
