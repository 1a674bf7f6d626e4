// For the launch test, which checks the text of the game's notice boxes against boxes that show the text they must.
//   notice-box show TEXT             shows the engine's box with TEXT; fails with the desktop's reason if it cannot
//   notice-box picture WINDOW FILE   writes the pixels of a window once it is drawn
#include "engine/render/Graphics.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

int show(const char* text) {
    Engine::service<Engine::Graphics>().openWindow("Notice box");
    const std::string failure = Engine::service<Engine::Graphics>().showNotice(text);
    if (failure.empty())
        return 0;
    std::printf("no box: %s\n", failure.c_str());
    return 2;
}

// XDestroyImage is a macro.
struct DestroyImage {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Picture = std::unique_ptr<XImage, DestroyImage>;

Picture pictureOf(Display* display, const char* window) {
    const Window id = std::stoul(window, nullptr, 0);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, id, &attributes))
        return nullptr;
    return Picture(XGetImage(display, id, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap));
}

// Writes the window's size and pixels, which a box shares with no window above it. Fails while it is of one colour,
// as before it is drawn.
int picture(const char* window, const char* file) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    const Picture image = display ? pictureOf(display.get(), window) : nullptr;
    if (!image)
        return 2;
    std::vector<unsigned long> pixels = {static_cast<unsigned long>(image->width),
                                         static_cast<unsigned long>(image->height)};
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            pixels.push_back(XGetPixel(image.get(), x, y));
    if (std::ranges::count(pixels, pixels.back()) == std::ssize(pixels) - 2)
        return 1;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file, "wb"), std::fclose);
    return out && std::fwrite(pixels.data(), sizeof pixels[0], pixels.size(), out.get()) == pixels.size() ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) try {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "show" && argc == 3)
        return show(argv[2]);
    if (command == "picture" && argc == 4)
        return picture(argv[2], argv[3]);
    std::fprintf(stderr, "usage: notice-box show TEXT | notice-box picture WINDOW FILE\n");
    return 2;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
}
