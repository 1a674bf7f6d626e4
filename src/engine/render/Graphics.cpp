#include "engine/render/Graphics.h"

#include "engine/render/Screen.h"

#include <SDL.h>

#include <cstdlib>
#include <future>

namespace Engine {
namespace {

constexpr SDL_Point smallestWindow{640, 400};

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A picture that cannot be made is reported once and then drawn as nothing.
Bitmap pixelsOrBlank(const Texture& texture) {
    try {
        return texture.pixels();
    } catch (const std::exception& error) {
        Log::error(error.what());
        return {};
    }
}

bool isInvisibleDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

} // namespace

struct Graphics::Device {
    Device() = default;
    Device(const Device&) = delete;
    ~Device() {
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void open(const char* title, IVec2 size, Uint32 flags) {
        window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  flags | SDL_WINDOW_OPENGL);
        renderer =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (!renderer)
            fail("OpenGL could not be started ({}).", SDL_GetError());
        SDL_SetRenderDrawBlendMode(renderer, premultipliedBlending());
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

void Graphics::openWindow(const std::string& title) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    const auto device = std::make_shared<Device>();
    // Asked only when a display is named: SDL's search for one prints errors of its own.
    const bool isNamed = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
    if (!isNamed || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || isInvisibleDriver(SDL_GetCurrentVideoDriver()))
        fail("There is no display to open a window on: start {} from a graphical desktop.", title);

    device->open(title.c_str(), service<Screen>().size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(device->window, smallestWindow.x, smallestWindow.y);
    m_device = device;
    followWindow();
}

Graphics::Device& Graphics::device() {
    if (!m_device) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const auto device = std::make_shared<Device>();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("Drawing off screen could not be started ({}).", SDL_GetError());
        device->open("", {16, 16}, SDL_WINDOW_HIDDEN);
        m_device = device;
        m_offscreen.emplace(service<Screen>().size);
    }
    return *m_device;
}

void Graphics::showNotice(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, SDL_GetWindowTitle(device().window), text.c_str(),
                             device().window);
}

void Graphics::followWindow() {
    IVec2 size;
    SDL_GL_GetDrawableSize(device().window, &size.x, &size.y);
    service<Screen>().size = glm::max(size, IVec2(1));
}

Vec2 Graphics::toScreen(Vec2 windowPoint) const {
    IVec2 window;
    SDL_GetWindowSize(m_device->window, &window.x, &window.y);
    const Vec2 fraction = windowPoint / Vec2(glm::max(window, IVec2(1)));
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(service<Screen>().size);
}

SDL_Texture* Graphics::uploaded(const Texture& texture) {
    texture.m_drawnInFrame = m_frame;
    SDL_Texture* made = texture.m_uploaded ? texture.m_uploaded.get()
                                           : upload(texture, texture.m_source ? pixelsOrBlank(texture) : Bitmap());
    for (const Texture::Write& write : texture.m_writes) {
        const SDL_Rect part{write.at.x, write.at.y, write.part.width, write.part.height};
        SDL_UpdateTexture(made, &part, write.part.pixels.data(), write.part.width * 4);
    }
    texture.m_writes.clear();
    return made;
}

// A new screen shows several pages at once, and each takes long to decode: they are made side by side.
void Graphics::uploadSideBySide(const DrawList& list) {
    std::vector<const Texture*> fresh;
    for (const DrawList::Batch& batch : list.batches()) {
        const Texture* texture = batch.texture.get();
        if (texture && texture->m_isPure && !texture->m_uploaded && std::ranges::find(fresh, texture) == fresh.end())
            fresh.push_back(texture);
    }
    if (fresh.size() < 2)
        return;
    std::vector<std::future<Bitmap>> made;
    made.reserve(fresh.size());
    for (const Texture* texture : fresh)
        made.push_back(std::async(std::launch::async, texture->m_source));
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        Bitmap bitmap;
        try {
            bitmap = made[i].get();
        } catch (const std::exception& error) {
            Log::error(error.what());
        }
        upload(*fresh[i], std::move(bitmap));
    }
}

SDL_Texture* Graphics::upload(const Texture& texture, Bitmap bitmap) {
    const IVec2 size = glm::max(texture.size(), IVec2(1));
    SDL_Texture* made =
        SDL_CreateTexture(device().renderer, SDL_PIXELFORMAT_ARGB8888,
                          texture.m_source ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!made)
        fail("cannot make a texture of {}x{}: {}", size.x, size.y, SDL_GetError());
    // A renderer takes its textures with it, and a Texture may outlive the run.
    texture.m_uploaded.reset(made, [owner = std::weak_ptr(m_device)](SDL_Texture* unused) {
        if (!owner.expired())
            SDL_DestroyTexture(unused);
    });
    SDL_SetTextureBlendMode(made, premultipliedBlending());
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);

    if (IVec2(bitmap.width, bitmap.height) != size)
        bitmap = Bitmap(size.x, size.y);
    SDL_UpdateTexture(made, nullptr, bitmap.pixels.data(), size.x * 4);
    return made;
}

void Graphics::aimAt(const Texture* target) {
    SDL_Renderer* renderer = device().renderer;
    if (!target && m_offscreen) {
        if (m_offscreen->size() != service<Screen>().size)
            m_offscreen.emplace(service<Screen>().size);
        target = &*m_offscreen;
    }
    SDL_SetRenderTarget(renderer, target ? uploaded(*target) : nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Graphics::clear(const Texture* target, Color color) {
    aimAt(target);
    const std::uint32_t pixel = Bitmap(1, 1, color).pixels[0];
    SDL_SetRenderDrawColor(m_device->renderer, pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff, pixel >> 24);
    SDL_RenderClear(m_device->renderer);
}

void Graphics::draw(const Texture* target, const DrawList& list) {
    aimAt(target);
    uploadSideBySide(list);
    constexpr int stride = sizeof(DrawList::Vertex);
    const auto& batches = list.batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch& batch = batches[i];
        const IVec2 low = glm::round(batch.clip.min);
        const IVec2 size = IVec2(glm::round(batch.clip.max)) - low;
        if (size.x <= 0 || size.y <= 0)
            continue;
        const SDL_Rect clip{low.x, low.y, size.x, size.y};
        SDL_RenderSetClipRect(m_device->renderer, &clip);

        const DrawList::Vertex& first = list.vertices()[batch.firstVertex];
        const int end = i + 1 < batches.size() ? batches[i + 1].firstVertex : static_cast<int>(list.vertices().size());
        SDL_RenderGeometryRaw(m_device->renderer, batch.texture ? uploaded(*batch.texture) : nullptr, &first.position.x,
                              stride, reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                              end - batch.firstVertex, list.indices().data() + batch.firstIndex, batch.indexCount,
                              sizeof(int));
    }
}

Bitmap Graphics::read(const Texture* target) {
    aimAt(target);
    const IVec2 size = target ? target->size() : service<Screen>().size;
    Bitmap bitmap(size.x, size.y);
    const SDL_Rect whole{0, 0, size.x, size.y};
    if (SDL_RenderReadPixels(m_device->renderer, &whole, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), size.x * 4) !=
        0)
        fail("cannot read the picture back: {}", SDL_GetError());
    return bitmap;
}

void Graphics::present() {
    ++m_frame;
    aimAt(nullptr);
    if (!m_offscreen) {
        SDL_RenderPresent(m_device->renderer);
        return;
    }
    // A window's swap waits for the picture; so that off screen frames cost the same, this waits too.
    SDL_RenderFlush(m_device->renderer);
    using Finish = void (*)();
    if (const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish")))
        finish();
}

} // namespace Engine
