#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

// The graphics device and its window: service<Graphics>(). Without openWindow it draws off screen, and starts up only
// when something is first drawn. A null target is the screen.
class Graphics {
public:
    // Throws, with one sentence for the player, when there is no display.
    void openWindow(const std::string& title);
    // A box of the desktop's own, for what the player must know before the game has any UI. Waits for the player.
    void showNotice(const std::string& text);
    // Takes the window's size into service<Screen>().
    void followWindow();
    // A position of a window event as a screen position.
    Vec2 toScreen(Vec2 windowPoint) const;

    void clear(const Texture* target, Color color);
    void draw(const Texture* target, const DrawList& list);
    Bitmap read(const Texture* target);
    void present();
    // How many frames have been presented.
    std::uint64_t frame() const { return m_frame; }

private:
    struct Device;

    Device& device();
    void aimAt(const Texture* target);
    SDL_Texture* uploaded(const Texture& texture);
    SDL_Texture* upload(const Texture& texture, Bitmap bitmap);
    void uploadSideBySide(const DrawList& list);

    std::shared_ptr<Device> m_device;
    std::uint64_t m_frame = 0;
    // Stands in for the screen when there is no window.
    std::optional<Texture> m_offscreen;
};

} // namespace Engine
