#pragma once

#include "engine/core/NoCopy.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Labels' pictures, packed into a few shared textures so that labels side by side are drawn together:
// service<LabelPages>(). Only the part that a new picture takes is uploaded, and a page goes with its last picture.
class LabelPages {
    struct Page;

public:
    static constexpr int pageSide = 1024;

    // Where a picture lies. Its room is given back when the slot goes.
    class Slot : NoCopy {
    public:
        ~Slot();

        const Sprite sprite;

    private:
        friend class LabelPages;
        Slot(Sprite sprite, std::shared_ptr<Page> page, IVec2 at, IVec2 size);

        std::shared_ptr<Page> m_page;
        // With a clear pixel all round.
        IVec2 m_at;
        IVec2 m_size;
    };

    // Null for a picture without pixels; one too large for a page has a texture of its own.
    std::shared_ptr<const Slot> add(Bitmap picture);

private:
    std::vector<std::weak_ptr<Page>> m_pages;
};

} // namespace Engine
