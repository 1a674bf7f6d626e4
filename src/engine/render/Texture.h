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
    // The same picture, which unloadIfUndrawnSince leaves on the device for as long as the pointer returned lives.
    static std::shared_ptr<const Texture> keptOnDevice(std::shared_ptr<const Texture> texture);

    // Replaces a part of a blank one's picture when it is next drawn; only that part is uploaded.
    void write(IVec2 at, Bitmap part);
    // Forgets what waits to be written within a part that will no longer be shown.
    void dropWrites(IVec2 at, IVec2 size);

private:
    friend class Graphics;

    struct Write {
        IVec2 at;
        Bitmap part;
    };

    IVec2 m_size;
    std::function<Bitmap()> m_source;
    bool m_isPure = false;
    mutable std::shared_ptr<SDL_Texture> m_uploaded;
    mutable std::uint64_t m_drawnInFrame = 0;
    // The pixels of targets that it has covered, and those where its texels were drawn too large to be halved; whether
    // the device holds it at half size.
    mutable double m_pixelsDrawn = 0;
    mutable double m_pixelsEnlarged = 0;
    mutable bool m_isHalved = false;
    mutable int m_keepers = 0;
    mutable std::shared_ptr<const Texture> m_greyTwin;
    mutable std::vector<Write> m_writes;
};

} // namespace Engine
