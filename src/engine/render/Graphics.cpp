#include "engine/render/Graphics.h"

#include "engine/core/NoCopy.h"
#include "engine/core/Text.h"
#include "engine/platform/ChildProcess.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <future>
#include <limits>

namespace Engine {
namespace {

constexpr SDL_Point smallestWindow{640, 400};
// What a frame hands the device of the pictures made ahead.
constexpr std::uint64_t bandBytes = 4 << 20;

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A pure page is kept on the device at half its size, two by two texels averaged into one, unless at least half the
// pixels drawn from it were drawn larger than this many pixels a texel. The art is baked for twice the reference's
// pixels, and in a window of that size halved pages look the same (averaging is smoother than filtering that skips
// texels), take a quarter of the memory and of the time to make, and draw faster. Backdrops shown at their size and
// pages in larger windows are made whole, ahead, while the half one is drawn.
constexpr float halvedUpTo = 0.6f;
constexpr double enlargedShare = 0.5;
// A piece of a few texels (half of 32 by 32) stretched far is plain by design, such as the middle of a framed panel.
constexpr float plainPieceTexels = 512;

IVec2 deviceSize(IVec2 size, bool isHalved) {
    size = glm::max(size, IVec2(1));
    return isHalved ? size / 2 : size;
}

IVec2 deviceSize(const Texture& texture, bool isHalved) {
    return deviceSize(texture.size(), isHalved);
}

// Pictures made from pixels are handed to the device with red and blue swapped: in its own order it takes them three
// times faster. Targets keep the order of a Bitmap, in which they are read back.
constexpr Uint32 sourcedOrder = SDL_PIXELFORMAT_ABGR8888;

void swapRedAndBlue(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
}

// The pixels of a picture of `wholeSize` as the device takes them. One that cannot be made is reported once and then
// drawn as nothing. Any thread may run it for a pure picture.
Bitmap pixelsOrBlank(const std::function<Bitmap()>& source, IVec2 wholeSize, bool isHalved) {
    const IVec2 size = deviceSize(wholeSize, isHalved);
    Bitmap bitmap;
    try {
        bitmap = source();
    } catch (const std::exception& error) {
        Log::error(error.what());
    }
    if (isHalved && bitmap.width == size.x * 2 && bitmap.height == size.y * 2)
        bitmap = bitmap.halved();
    if (IVec2(bitmap.width, bitmap.height) != size)
        return {size.x, size.y};
    swapRedAndBlue(bitmap);
    return bitmap;
}

// The pixels of the target that the batch's triangles cover, and those of them where a texel covers more than
// `halvedUpTo` across the way the triangle is stretched least.
std::pair<double, double> enlargedPixels(const DrawList& list, const DrawList::Batch& batch) {
    const Vec2 texels(batch.texture->size());
    const DrawList::Vertex* vertices = list.vertices().data() + batch.firstVertex;
    const int* indices = list.indices().data() + batch.firstIndex;
    double pixels = 0;
    double enlarged = 0;
    for (int i = 0; i + 2 < batch.indexCount; i += 3) {
        const std::array corners{&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
        const auto areaOf = [&](auto position) {
            const Vec2 first = position(*corners[1]) - position(*corners[0]);
            const Vec2 second = position(*corners[2]) - position(*corners[0]);
            return std::abs(first.x * second.y - first.y * second.x) / 2;
        };
        const float area = areaOf([](const DrawList::Vertex& corner) { return corner.position; });
        const float texelArea = areaOf([&](const DrawList::Vertex& corner) { return corner.uv * texels; });
        if (texelArea < plainPieceTexels)
            continue;
        float scale = std::numeric_limits<float>::max();
        for (int side = 0; side < 3; ++side) {
            const DrawList::Vertex& from = *corners[side];
            const DrawList::Vertex& to = *corners[(side + 1) % 3];
            // A side along which the texture hardly changes says nothing.
            if (const float texelSide = glm::length((to.uv - from.uv) * texels); texelSide >= 1)
                scale = std::min(scale, glm::length(to.position - from.position) / texelSide);
        }
        pixels += area;
        if (scale > halvedUpTo)
            enlarged += area;
    }
    return {pixels, enlarged};
}

// Premultiplied, as a Bitmap holds it.
void setDrawColor(SDL_Renderer* renderer, Color color) {
    const std::uint32_t pixel = Bitmap(1, 1, color).pixels[0];
    SDL_SetRenderDrawColor(renderer, pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff, pixel >> 24);
}

bool isInvisibleDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Whether the views differ only in where they put the world, as a camera that moves at the same zoom.
bool isSameZoom(const Mat4& a, const Mat4& b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3].z == b[3].z && a[3].w == b[3].w;
}

Mat4 movedBy(Mat4 view, IVec2 pixels) {
    view[3].x += static_cast<float>(pixels.x);
    view[3].y += static_cast<float>(pixels.y);
    return view;
}

// What a target of that size shows after what it showed moved by `step` pixels, which did not show before.
std::vector<Rect> exposedBy(IVec2 step, IVec2 size) {
    std::vector<Rect> parts;
    const Vec2 whole(size);
    if (step.x != 0)
        parts.push_back(step.x > 0 ? Rect{{0, 0}, {step.x, whole.y}} : Rect{{whole.x + step.x, 0}, whole});
    // Beside the first part.
    const float left = static_cast<float>(std::max(step.x, 0));
    const float right = whole.x + static_cast<float>(std::min(step.x, 0));
    if (step.y != 0)
        parts.push_back(step.y > 0 ? Rect{{left, 0}, {right, step.y}}
                                   : Rect{{left, whole.y + step.y}, {right, whole.y}});
    return parts;
}

// A part of the target, in whole pixels, in the pieces that lie apart in a ring of that size and phase: each with the
// offset from the target's pixels to the ring's.
template <class Action>
void forEachRingPiece(const Rect& part, IVec2 phase, IVec2 size, Action action) {
    const IVec2 low = glm::round(part.min);
    const IVec2 high = glm::round(part.max);
    // Where the ring wraps, in the target's pixels.
    const IVec2 seam = size - phase;
    for (int ix = 0; ix < 2; ++ix)
        for (int iy = 0; iy < 2; ++iy) {
            const IVec2 from(ix == 0 ? low.x : std::max(low.x, seam.x), iy == 0 ? low.y : std::max(low.y, seam.y));
            const IVec2 to(ix == 0 ? std::min(high.x, seam.x) : high.x, iy == 0 ? std::min(high.y, seam.y) : high.y);
            if (to.x > from.x && to.y > from.y)
                action(SDL_Rect{from.x, from.y, to.x - from.x, to.y - from.y},
                       IVec2(ix == 0 ? phase.x : phase.x - size.x, iy == 0 ? phase.y : phase.y - size.y));
        }
}

// The window's connection to an X server, if it has one.
Display* displayOf(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    return SDL_GetWindowWMInfo(window, &system) && system.subsystem == SDL_SYSWM_X11 ? system.info.x11.display
                                                                                     : nullptr;
}

} // namespace

struct Graphics::Device : NoCopy {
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

std::string Graphics::showNotice(const std::string& text) {
    if (m_noticeBox)
        return m_noticeBox(text);
    // The desktop's box makes a line of each line of the text, however long, and grows past the screen with it.
    constexpr std::size_t noticeColumns = 60;
    SDL_Window* window = device().window;
    const std::string lines = wrapped(text, noticeColumns);
    // The toolkit may still raise the window through the game's connection to the display once the box is answered.
    Display* display = displayOf(window);
    // Apart, so that the box goes with a game that is killed, and keeps none of the files of its save open.
    return runInChild(
        [&]() -> std::string {
            const bool isShown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, SDL_GetWindowTitle(window),
                                                          lines.c_str(), window) == 0;
            return isShown ? "" : SDL_GetError();
        },
        display ? ConnectionNumber(display) : -1);
}

bool Graphics::canShowNotices() {
    if (m_noticeBox)
        return true;
    if (!m_device || m_offscreen)
        return false;
    Display* display = displayOf(m_device->window);
    if (!display)
        return true;
    // The desktop's box is drawn in a medium 12-point font, and the server's built-in fonts have none.
    int count = 0;
    char** names = XListFonts(display, "-*-*-medium-r-normal--*-120-*-*-*-*-*-*", 1, &count);
    if (names)
        XFreeFontNames(names);
    return count > 0;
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
    if (!texture.m_uploaded) {
        const auto queued = findPreparing(texture);
        if (queued != m_preparing.end()) {
            advance(*queued, texture, 0, true);
            m_preparing.erase(queued);
        } else {
            const bool isHalved = isHalvedWhenMade(texture);
            upload(texture, texture.m_source ? pixelsOrBlank(texture.m_source, texture.size(), isHalved) : Bitmap(),
                   isHalved);
        }
    }
    SDL_Texture* made = texture.m_uploaded.get();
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
    for (const DrawList::Batch& batch : list.batches())
        if (batch.texture && std::ranges::find(fresh, batch.texture.get()) == fresh.end())
            fresh.push_back(batch.texture.get());
    if (fresh.size() > 1)
        makeSideBySide(fresh);
}

void Graphics::makeNow(const std::vector<std::shared_ptr<const Texture>>& textures) {
    std::vector<const Texture*> fresh(textures.size());
    std::ranges::transform(textures, fresh.begin(), &std::shared_ptr<const Texture>::get);
    if (m_device)
        makeSideBySide(fresh);
}

void Graphics::makeSideBySide(std::vector<const Texture*> textures) {
    std::erase_if(textures, [this](const Texture* texture) {
        return !texture->m_isPure || texture->m_uploaded || isPreparing(*texture);
    });
    std::vector<std::pair<bool, std::future<Bitmap>>> made;
    made.reserve(textures.size());
    for (const Texture* texture : textures) {
        const bool isHalved = isHalvedWhenMade(*texture);
        made.emplace_back(isHalved,
                          std::async(std::launch::async, pixelsOrBlank, texture->m_source, texture->size(), isHalved));
    }
    for (std::size_t i = 0; i < textures.size(); ++i)
        upload(*textures[i], made[i].second.get(), made[i].first);
}

std::shared_ptr<SDL_Texture> Graphics::make(const Texture& texture, bool isHalved) {
    const IVec2 size = deviceSize(texture, isHalved);
    SDL_Texture* made =
        SDL_CreateTexture(device().renderer, texture.m_source ? sourcedOrder : Uint32{SDL_PIXELFORMAT_ARGB8888},
                          texture.m_source ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!made)
        fail("cannot make a texture of {}x{}: {}", size.x, size.y, SDL_GetError());
    SDL_SetTextureBlendMode(made, premultipliedBlending());
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    // A renderer takes its textures with it, and a Texture may outlive the run.
    return {made, [owner = std::weak_ptr(m_device)](SDL_Texture* unused) {
                if (!owner.expired())
                    SDL_DestroyTexture(unused);
            }};
}

void Graphics::write(SDL_Texture* made, const Bitmap& bitmap, int firstRow, int rows) {
    const SDL_Rect band{0, firstRow, bitmap.width, rows};
    SDL_UpdateTexture(made, &band, bitmap.pixels.data() + static_cast<std::size_t>(firstRow) * bitmap.width,
                      bitmap.width * 4);
    m_bytesMade += static_cast<std::uint64_t>(rows) * bitmap.width * 4;
}

// The pixels are made to fit: a picture that cannot be made is drawn as nothing.
SDL_Texture* Graphics::upload(const Texture& texture, Bitmap bitmap, bool isHalved) {
    texture.m_uploaded = make(texture, isHalved);
    texture.m_isHalved = isHalved;
    const IVec2 size = deviceSize(texture, isHalved);
    if (IVec2(bitmap.width, bitmap.height) != size)
        bitmap = Bitmap(size.x, size.y);
    write(texture.m_uploaded.get(), bitmap, 0, size.y);
    return texture.m_uploaded.get();
}

std::vector<Graphics::Preparing>::iterator Graphics::findPreparing(const Texture& texture) {
    return std::ranges::find(m_preparing, &texture, [](const Preparing& preparing) { return preparing.key; });
}

bool Graphics::isPreparing(const Texture& texture) {
    return findPreparing(texture) != m_preparing.end();
}

void Graphics::startDecoding(Preparing& preparing) {
    const auto texture = preparing.texture.lock();
    if (!texture || preparing.decoding.valid() || preparing.pixels)
        return;
    preparing.isHalved = isHalvedWhenMade(*texture);
    preparing.decoding =
        std::async(std::launch::async, pixelsOrBlank, texture->m_source, texture->size(), preparing.isHalved);
}

void Graphics::prepare(std::shared_ptr<const Texture> texture) {
    if (!m_device || !texture || !texture->m_isPure || isMadeAsWanted(*texture) || isPreparing(*texture))
        return;
    m_preparing.push_back({.texture = texture, .key = texture.get()});
    if (m_preparing.size() == 1)
        startDecoding(m_preparing.back());
}

// One that a frame has left out goes before those only made ahead, after one that is being decoded or handed over
// already: one page's pixels at a time wait beside what the device holds.
void Graphics::hurry(const std::shared_ptr<const Texture>& texture) {
    if (findPreparing(*texture) == m_preparing.end())
        m_preparing.push_back({.texture = texture, .key = texture.get()});
    const auto queued = findPreparing(*texture);
    if (queued->isAwaited)
        return;
    queued->isAwaited = true;
    const auto place = std::ranges::find_if(m_preparing, [](const Preparing& preparing) {
        return !preparing.isAwaited && !preparing.pixels && !preparing.decoding.valid();
    });
    if (place < queued)
        std::rotate(place, queued, queued + 1);
    startDecoding(m_preparing.front());
}

bool Graphics::isLeftOut(const DrawList::Batch& batch) {
    const std::shared_ptr<const Texture>& texture = batch.texture;
    if (!texture || texture->m_uploaded || !texture->m_isPure)
        return false;
    // Shown, as far as leaving the device goes.
    texture->m_drawnInFrame = m_frame;
    hurry(texture);
    return true;
}

bool Graphics::advance(Preparing& preparing, const Texture& texture, std::uint64_t bytes, bool isUrgent) {
    startDecoding(preparing);
    if (!preparing.pixels) {
        if (!isUrgent && preparing.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        preparing.pixels = preparing.decoding.get();
        const IVec2 size = deviceSize(texture, preparing.isHalved);
        preparing.made = make(texture, preparing.isHalved);
        // Making room for a page on the device costs about as much as handing it twice its size: a frame that makes
        // room for one larger than a band hands over nothing more.
        if (!isUrgent && static_cast<std::uint64_t>(size.x) * size.y * 4 > bandBytes)
            return false;
    }
    const Bitmap& pixels = *preparing.pixels;
    const int left = pixels.height - preparing.rowsMade;
    const std::uint64_t rowBytes = static_cast<std::uint64_t>(pixels.width) * 4;
    const int rows = isUrgent ? left : static_cast<int>(std::clamp<std::uint64_t>(bytes / rowBytes, 1, left));
    write(preparing.made.get(), pixels, preparing.rowsMade, rows);
    preparing.rowsMade += rows;
    if (preparing.rowsMade < pixels.height)
        return false;
    texture.m_uploaded = std::move(preparing.made);
    texture.m_isHalved = preparing.isHalved;
    // Made for the frames to come, it counts as shown now.
    texture.m_drawnInFrame = m_frame;
    return true;
}

// Each frame hands the device a band of a few megabytes, what it made besides included: a page of 24 MB is there
// within six frames of being decoded. When a frame waits for one, those before it and it are handed over whole, in
// the frame after the one that makes room for each.
void Graphics::prepareSome() {
    const bool isAwaited = std::ranges::any_of(m_preparing, &Preparing::isAwaited);
    const std::uint64_t madeInFrame = m_bytesMade - m_bytesMadeAtFrameEnd;
    while (!m_preparing.empty()) {
        Preparing& first = m_preparing.front();
        const auto texture = first.texture.lock();
        const bool isDecoding =
            first.decoding.valid() && first.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        if (texture && !isMadeAsWanted(*texture)) {
            const std::uint64_t bytes = isAwaited ? std::numeric_limits<std::uint64_t>::max() : bandBytes - madeInFrame;
            if ((!isAwaited && madeInFrame >= bandBytes) || !advance(first, *texture, bytes, false))
                break;
        } else if (isDecoding) {
            // A decode's future waits for it when it goes.
            break;
        }
        m_preparing.erase(m_preparing.begin());
    }
    m_bytesMadeAtFrameEnd = m_bytesMade;
    // One at a time, so that no more than one page's pixels wait beside what the device holds.
    if (!m_preparing.empty())
        startDecoding(m_preparing.front());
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
    setDrawColor(m_device->renderer, color);
    SDL_RenderClear(m_device->renderer);
}

void Graphics::draw(const Texture* target, const DrawList& list) {
    aimAt(target);
    noteScales(list);
    const bool mayLeaveOut = !target && m_picturesMayComeLater;
    if (!mayLeaveOut)
        uploadSideBySide(list);
    const Rect whole{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
    for (std::size_t i = 0; i < list.batches().size(); ++i)
        if (!mayLeaveOut || !isLeftOut(list.batches()[i]))
            drawBatch(list, i, list.vertices().data(), Vec2(0), whole);
}

void Graphics::drawBatch(const DrawList& list, std::size_t index, const DrawList::Vertex* vertices, Vec2 offset,
                         const Rect& within) {
    const auto& batches = list.batches();
    const DrawList::Batch& batch = batches[index];
    const Rect cut = Rect{batch.clip.min + offset, batch.clip.max + offset}.intersection(within);
    const IVec2 low = glm::round(cut.min);
    const IVec2 size = IVec2(glm::round(cut.max)) - low;
    if (size.x <= 0 || size.y <= 0)
        return;
    const SDL_Rect clip{low.x, low.y, size.x, size.y};
    SDL_RenderSetClipRect(m_device->renderer, &clip);

    constexpr int stride = sizeof(DrawList::Vertex);
    const DrawList::Vertex& first = vertices[batch.firstVertex];
    const int end =
        index + 1 < batches.size() ? batches[index + 1].firstVertex : static_cast<int>(list.vertices().size());
    SDL_RenderGeometryRaw(m_device->renderer, batch.texture ? uploaded(*batch.texture) : nullptr, &first.position.x,
                          stride, reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                          end - batch.firstVertex, list.indices().data() + batch.firstIndex, batch.indexCount,
                          sizeof(int));
}

bool Graphics::Backdrop::isShown(const DrawList& list, Color background, IVec2 size) const {
    return picture && picture->size() == size && held && background == heldBackground && list.drawsTheSame(*held) &&
           holdsPages();
}

bool Graphics::Backdrop::holdsPages() const {
    return std::ranges::all_of(heldPages, [](const auto& page) { return page.first->m_uploaded.get() == page.second; });
}

void Graphics::Backdrop::holdPagesOf(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches())
        if (batch.texture &&
            std::ranges::find(heldPages, batch.texture, &decltype(heldPages)::value_type::first) == heldPages.end())
            heldPages.emplace_back(batch.texture, batch.texture->m_uploaded.get());
}

IVec2 Graphics::Backdrop::phase() const {
    const IVec2 size = picture->size();
    return ((-moved) % size + size) % size;
}

bool Graphics::isMade(const DrawList& list) {
    return std::ranges::all_of(list.batches(), [](const DrawList::Batch& batch) {
        return !batch.texture || (batch.texture->m_uploaded && batch.texture->m_writes.empty() &&
                                  (!batch.texture->m_isPure || isMadeAsWanted(*batch.texture)));
    });
}

// Made once a frame draws what the last one did, or as the camera begins to move at the same zoom: a camera that zooms,
// and layers that change, cost no more than before.
Graphics::eBackdrop Graphics::drawBackdrop(const Texture* target, Color background, const DrawList& list,
                                           Backdrop& backdrop, const DrawnAt& drawnAt) {
    const IVec2 size = target ? target->size() : service<Screen>().size;
    const bool isSame = backdrop.last && background == backdrop.lastBackground;
    const bool isStill = isSame && list.drawsTheSame(*backdrop.last);
    const bool isMoving =
        isSame && backdrop.last->view() != list.view() && isSameZoom(backdrop.last->view(), list.view());
    backdrop.last = list;
    backdrop.lastBackground = background;
    if (backdrop.isShown(list, background, size)) {
        noteShown(list);
        copy(backdrop, target);
        return eBackdrop::Copied;
    }
    const bool isDrawn = list.batches().empty() || !isMade(list);
    if (!isDrawn && !isStill && moveBackdrop(backdrop, list.view(), background, size, drawnAt)) {
        backdrop.m_movedCalls += copy(backdrop, target);
        return eBackdrop::Moved;
    }
    // A clearing alone costs less than a copy.
    if (isDrawn || (!isStill && !isMoving)) {
        clear(target, background);
        draw(target, list);
        return eBackdrop::Drawn;
    }
    if (!backdrop.picture || backdrop.picture->size() != size)
        backdrop.picture.emplace(size);
    clear(&*backdrop.picture, background);
    draw(&*backdrop.picture, list);
    backdrop.held = list;
    backdrop.heldBackground = background;
    backdrop.madeView = list.view();
    backdrop.moved = IVec2(0);
    backdrop.heldPages.clear();
    backdrop.holdPagesOf(list);
    copy(backdrop, target);
    return eBackdrop::Made;
}

bool Graphics::moveBackdrop(Backdrop& backdrop, const Mat4& view, Color background, IVec2 size,
                            const DrawnAt& drawnAt) {
    if (!backdrop.picture || backdrop.picture->size() != size || !backdrop.held ||
        background != backdrop.heldBackground || !isSameZoom(backdrop.madeView, view) || !backdrop.holdsPages())
        return false;
    const IVec2 moved = glm::round(Vec2(view[3]) - Vec2(backdrop.madeView[3]));
    const IVec2 step = moved - backdrop.moved;
    if (std::abs(step.x) >= size.x || std::abs(step.y) >= size.y)
        return false;
    // Otherwise the layers themselves have changed.
    if (!drawnAt(movedBy(backdrop.madeView, backdrop.moved)).drawsTheSame(*backdrop.held))
        return false;
    const DrawList& next = drawnAt(movedBy(backdrop.madeView, moved));
    if (!isMade(next))
        return false;
    noteShown(next);
    backdrop.moved = moved;
    backdrop.m_exposed = exposedBy(step, size);
    backdrop.m_movedCalls = 0;
    for (const Rect& part : backdrop.m_exposed)
        forEachRingPiece(part, backdrop.phase(), size, [&](const SDL_Rect& piece, IVec2 offset) {
            const Vec2 low(piece.x + offset.x, piece.y + offset.y);
            drawPart(&*backdrop.picture, next, background, {low, low + Vec2(piece.w, piece.h)}, offset);
            backdrop.m_movedCalls += 1 + static_cast<int>(next.batches().size());
        });
    backdrop.held = next;
    backdrop.holdPagesOf(next);
    return true;
}

void Graphics::drawPart(const Texture* target, const DrawList& list, Color background, const Rect& part, IVec2 offset) {
    aimAt(target);
    SDL_Renderer* renderer = m_device->renderer;
    const IVec2 low = glm::round(part.min);
    const IVec2 size = IVec2(glm::round(part.max)) - low;
    const SDL_Rect place{low.x, low.y, size.x, size.y};
    setDrawColor(renderer, background);
    // Written as it is, as a clearing would.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &place);
    SDL_SetRenderDrawBlendMode(renderer, premultipliedBlending());

    m_movedVertices.assign(list.vertices().begin(), list.vertices().end());
    for (DrawList::Vertex& vertex : m_movedVertices)
        vertex.position += Vec2(offset);
    for (std::size_t i = 0; i < list.batches().size(); ++i)
        drawBatch(list, i, m_movedVertices.data(), Vec2(offset), part);
}

int Graphics::copy(const Backdrop& backdrop, const Texture* target) {
    SDL_Texture* made = uploaded(*backdrop.picture);
    aimAt(target);
    // Upright, a texel to a pixel: the picture's pixels as they are, each read once.
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);
    const IVec2 size = backdrop.picture->size();
    int pieces = 0;
    forEachRingPiece({{0, 0}, Vec2(size)}, backdrop.phase(), size, [&](const SDL_Rect& piece, IVec2 offset) {
        const SDL_Rect from{piece.x + offset.x, piece.y + offset.y, piece.w, piece.h};
        SDL_RenderCopy(m_device->renderer, made, &from, &piece);
        ++pieces;
    });
    return pieces;
}

void Graphics::noteShown(const DrawList& list) {
    noteScales(list);
    for (const DrawList::Batch& batch : list.batches())
        if (batch.texture)
            batch.texture->m_drawnInFrame = m_frame;
}

void Graphics::noteScales(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
        const Texture* texture = batch.texture.get();
        if (!texture || !texture->m_isPure || (texture->m_uploaded && !texture->m_isHalved))
            continue;
        const auto [pixels, enlarged] = enlargedPixels(list, batch);
        texture->m_pixelsDrawn += pixels;
        texture->m_pixelsEnlarged += enlarged;
        if (texture->m_uploaded && texture->m_isHalved && !isHalvedWhenMade(*texture))
            prepare(batch.texture);
    }
}

bool Graphics::isHalvedWhenMade(const Texture& texture) {
    const IVec2 size = texture.size();
    return texture.m_isPure && size.x > 0 && size.y > 0 && size.x % 2 == 0 && size.y % 2 == 0 &&
           texture.m_pixelsEnlarged <= enlargedShare * texture.m_pixelsDrawn;
}

bool Graphics::isMadeAsWanted(const Texture& texture) {
    return texture.m_uploaded && (!texture.m_isHalved || isHalvedWhenMade(texture));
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
    } else {
        // A window's swap waits for the picture; so that off screen frames cost the same, this waits too.
        SDL_RenderFlush(m_device->renderer);
        using Finish = void (*)();
        if (const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish")))
            finish();
    }
    prepareSome();
}

} // namespace Engine
