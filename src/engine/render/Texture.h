#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>

struct SDL_Texture;

namespace Engine {

// A picture for the graphics device. It is made and uploaded when it is first drawn, so a run that draws nothing
// pays for neither.
class Texture {
public:
    // A source that `isPure` touches no service, and may run on another thread beside others.
    Texture(IVec2 size, std::function<Bitmap()> source, bool isPure = false)
        : m_size(size), m_source(std::move(source)), m_isPure(isPure) {}
    explicit Texture(Bitmap bitmap);
    // Blank, for a camera to draw into.
    explicit Texture(IVec2 size) : m_size(size) {}

    IVec2 size() const { return m_size; }
    // Makes the pixels anew; what a camera has drawn is read back from the device.
    Bitmap pixels() const;
    // The same picture without colour, made once. Null for a camera's target.
    std::shared_ptr<const Texture> greyTwin() const;
    // Frees the device's copy when the picture can be made again and no frame of service<Graphics>() has drawn it since
    // `frame`, and the same for its twin. The next draw makes and uploads it anew.
    void unloadIfUndrawnSince(std::uint64_t frame) const;

private:
    friend class Graphics;

    IVec2 m_size;
    std::function<Bitmap()> m_source;
    bool m_isPure = false;
    mutable std::shared_ptr<SDL_Texture> m_uploaded;
    mutable std::uint64_t m_drawnInFrame = 0;
    mutable std::shared_ptr<const Texture> m_greyTwin;
};

} // namespace Engine
