#pragma once

#include "engine/render/DrawList.h"

#include <functional>
#include <future>

namespace Engine {

// The graphics device and its window: service<Graphics>(). Without openWindow it draws off screen, and starts up only
// when something is first drawn. A null target is the screen.
class Graphics {
public:
    // What a camera draws first and what seldom changes, from the clearing of its target up: while a frame draws the
    // same as the one before, a picture of it all is kept and copied in its place, so that each pixel is filled once
    // and not once a layer. While the camera moves at the same zoom, the picture moves with it by whole pixels and only
    // what comes into view is drawn. One for each camera.
    class Backdrop {
    public:
        // Of the last frame that moved the picture: the parts of the target drawn anew, and the draw calls of it all,
        // the copy included.
        const std::vector<Rect>& exposed() const { return m_exposed; }
        int movedCalls() const { return m_movedCalls; }

    private:
        friend class Graphics;

        bool isShown(const DrawList& list, Color background, IVec2 size) const;
        bool holdsPages() const;
        void holdPagesOf(const DrawList& list);
        // Where the target's pixel (0, 0) lies in the picture.
        IVec2 phase() const;

        std::optional<DrawList> last;
        Color lastBackground;
        // A ring: the pixel that `madeView` puts at p lies at p modulo the picture's size.
        std::optional<Texture> picture;
        // What the picture holds, as the target shows it at `madeView` moved by `moved` pixels.
        std::optional<DrawList> held;
        Color heldBackground;
        Mat4 madeView{1};
        IVec2 moved{0};
        // The device's copies that the picture was drawn from: a page made anew, whole or halved, changes it.
        std::vector<std::pair<std::shared_ptr<const Texture>, const SDL_Texture*>> heldPages;
        std::vector<Rect> m_exposed;
        int m_movedCalls = 0;
    };
    // Cleared and drawn; drawn into the picture, which is copied; moved, what came into view drawn, and copied; copied.
    enum class eBackdrop { Drawn, Made, Moved, Copied };
    // The backdrop's list at another view.
    using DrawnAt = std::function<const DrawList&(const Mat4& view)>;

    // Throws, with one sentence for the player, when there is no display.
    void openWindow(const std::string& title);
    // A box of the desktop's own, for what the player must know before the game has any UI. Waits for the player.
    // Empty once answered; otherwise why the desktop could not show one, as an X server without its core fonts.
    std::string showNotice(const std::string& text);
    // False where no box can show at all: without a window, or on an X server without the fonts that the box is drawn
    // in.
    bool canShowNotices();
    // Replaces the desktop's box, which then shows without a window too: `box` answers as showNotice() does. For a run
    // that has no display, as a test's.
    void setNoticeBox(std::function<std::string(const std::string& text)> box) { m_noticeBox = std::move(box); }
    // Takes the window's size into service<Screen>().
    void followWindow();
    // A position of a window event as a screen position.
    Vec2 toScreen(Vec2 windowPoint) const;

    void clear(const Texture* target, Color color);
    void draw(const Texture* target, const DrawList& list);
    // Clears the target and draws the list, or copies the backdrop's picture of that; says which it did. While the
    // list's view moves at the same zoom, the picture is moved by the whole pixels nearest to that, and `drawnAt` gives
    // the list at the view so moved: what comes into view is drawn from it.
    eBackdrop drawBackdrop(const Texture* target, Color background, const DrawList& list, Backdrop& backdrop,
                           const DrawnAt& drawnAt);
    Bitmap read(const Texture* target);
    void present();
    // How many frames have been presented.
    std::uint64_t frame() const { return m_frame; }
    // The bytes of pictures handed to the device so far: what a frame adds shows what it first showed.
    std::uint64_t bytesMade() const { return m_bytesMade; }
    // Makes a picture before it is first drawn: its pixels on another thread, then a band of them each frame, so that
    // no frame pays for a whole page. One drawn before that is finished at once. Only pure pictures are made ahead, and
    // only once drawing has begun.
    void prepare(std::shared_ptr<const Texture> texture);
    // Makes pure pictures that are not on the device yet, side by side and at once: for a scene's first frames.
    void makeNow(const std::vector<std::shared_ptr<const Texture>>& textures);
    // Whether pictures wait to be made ahead.
    bool isPreparing() const { return !m_preparing.empty(); }
    // While set, a pure picture that the screen shows before it is on the device is left out of the frames until it
    // has been made ahead, first of those waiting, rather than holding its frame up: for what opens within a scene.
    // Targets are drawn whole.
    void letPicturesComeLater(bool mayComeLater) { m_picturesMayComeLater = mayComeLater; }

private:
    struct Device;
    // A picture made ahead: decoded on another thread, then handed to the device a band of rows at a time.
    struct Preparing {
        std::weak_ptr<const Texture> texture;
        const Texture* key;
        std::future<Bitmap> decoding;
        std::optional<Bitmap> pixels;
        std::shared_ptr<SDL_Texture> made;
        int rowsMade = 0;
        // A frame has left it out.
        bool isAwaited = false;
        bool isHalved = false;
    };

    Device& device();
    void aimAt(const Texture* target);
    // Whether every page the list draws is on the device whole, as it will be drawn.
    static bool isMade(const DrawList& list);
    // One of the list's batches from those vertices, the list's or the list's moved by `offset`, its clip moved alike
    // and cut to `within`.
    void drawBatch(const DrawList& list, std::size_t index, const DrawList::Vertex* vertices, Vec2 offset,
                   const Rect& within);
    // Whether the picture could be moved to the view and what came into view drawn.
    bool moveBackdrop(Backdrop& backdrop, const Mat4& view, Color background, IVec2 size, const DrawnAt& drawnAt);
    // Clears a part of the target, in whole pixels, and draws there the list moved by `offset` pixels.
    void drawPart(const Texture* target, const DrawList& list, Color background, const Rect& part, IVec2 offset);
    // Copies the picture, in as many pieces as it says, that lie apart in the ring.
    int copy(const Backdrop& backdrop, const Texture* target);
    // Its pages are shown, as far as leaving the device goes, and learn how large they are drawn.
    void noteShown(const DrawList& list);
    SDL_Texture* uploaded(const Texture& texture);
    SDL_Texture* upload(const Texture& texture, Bitmap bitmap, bool isHalved);
    std::shared_ptr<SDL_Texture> make(const Texture& texture, bool isHalved);
    // Learns how large the list draws its pure pictures; a page on the device at half size that is now drawn larger is
    // made whole ahead, and the half one drawn meanwhile.
    void noteScales(const DrawList& list);
    // Unless mostly drawn larger than that pays for, a pure page of even sides is kept on the device at half its size.
    static bool isHalvedWhenMade(const Texture& texture);
    static bool isMadeAsWanted(const Texture& texture);
    void write(SDL_Texture* made, const Bitmap& bitmap, int firstRow, int rows);
    void uploadSideBySide(const DrawList& list);
    void makeSideBySide(std::vector<const Texture*> textures);
    std::vector<Preparing>::iterator findPreparing(const Texture& texture);
    bool isPreparing(const Texture& texture);
    void startDecoding(Preparing& preparing);
    void prepareSome();
    // Whether the batch's picture is left out of this frame, as one that may come later.
    bool isLeftOut(const DrawList::Batch& batch);
    void hurry(const std::shared_ptr<const Texture>& texture);
    // Returns whether the picture is whole; with `isUrgent`, it is made whole at once.
    bool advance(Preparing& preparing, const Texture& texture, std::uint64_t bytes, bool isUrgent);

    std::shared_ptr<Device> m_device;
    std::uint64_t m_frame = 0;
    std::uint64_t m_bytesMade = 0;
    std::uint64_t m_bytesMadeAtFrameEnd = 0;
    // Stands in for the screen when there is no window.
    std::optional<Texture> m_offscreen;
    // In the order asked; the first is being decoded or handed over.
    std::vector<Preparing> m_preparing;
    bool m_picturesMayComeLater = false;
    // Kept to spare each part of a moved backdrop the allocation.
    std::vector<DrawList::Vertex> m_movedVertices;
    std::function<std::string(const std::string& text)> m_noticeBox;
};

} // namespace Engine
