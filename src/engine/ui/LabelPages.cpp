#include "engine/ui/LabelPages.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

// Rows of pictures of about one height. Free rows form bands that a new row is cut from, and a row that empties
// joins the free bands beside it.
class Shelves {
public:
    std::optional<IVec2> take(IVec2 size) {
        Shelf* best = nullptr;
        for (Shelf& shelf : m_shelves)
            if (shelf.fits(size) && (!best || shelf.height < best->height))
                best = &shelf;
        if (!best)
            best = cutRow(size.y);
        if (!best)
            return std::nullopt;
        ++best->pictureCount;
        const auto span = std::ranges::find_if(best->free, [&](const Span& free) { return free.width >= size.x; });
        const IVec2 at(span->x, best->y);
        span->x += size.x;
        span->width -= size.x;
        if (span->width == 0)
            best->free.erase(span);
        return at;
    }

    void giveBack(IVec2 at, int width) {
        const auto shelf = std::ranges::find(m_shelves, at.y, &Shelf::y);
        shelf->giveBack({at.x, width});
        if (--shelf->pictureCount == 0)
            joinFreeBands();
    }

private:
    struct Span {
        int x;
        int width;
    };
    struct Shelf {
        int y;
        int height;
        // Sorted by x.
        std::vector<Span> free{{0, LabelPages::pageSide}};
        int pictureCount = 0;

        bool isBand() const { return pictureCount == 0; }
        // A free band is cut to size first; a row is not much taller than what it holds.
        bool fits(IVec2 size) const {
            return !isBand() && height >= size.y && height <= size.y + size.y / 4 + 2 &&
                   std::ranges::any_of(free, [&](const Span& span) { return span.width >= size.x; });
        }
        void giveBack(Span span) {
            auto next = std::ranges::find_if(free, [&](const Span& other) { return other.x > span.x; });
            if (next != free.end() && span.x + span.width == next->x) {
                span.width += next->width;
                next = free.erase(next);
            }
            if (next != free.begin() && std::prev(next)->x + std::prev(next)->width == span.x)
                std::prev(next)->width += span.width;
            else
                free.insert(next, span);
        }
    };

    // A new row from the lowest free band that is tall enough; what is left of the band stays free.
    Shelf* cutRow(int height) {
        const auto band = std::ranges::find_if(
            m_shelves, [&](const Shelf& shelf) { return shelf.isBand() && shelf.height >= height; });
        if (band == m_shelves.end())
            return nullptr;
        // Rounded up, so that slightly taller pictures find room in the row later.
        const int rowHeight = std::min((height + 3) / 4 * 4, band->height);
        if (band->height == rowHeight)
            return &*band;
        const Shelf rest{.y = band->y + rowHeight, .height = band->height - rowHeight};
        band->height = rowHeight;
        return &*std::prev(m_shelves.insert(std::next(band), rest));
    }

    void joinFreeBands() {
        for (std::size_t i = 0; i < m_shelves.size(); ++i) {
            Shelf& shelf = m_shelves[i];
            if (!shelf.isBand())
                continue;
            shelf.free = {{0, LabelPages::pageSide}};
            while (i + 1 < m_shelves.size() && m_shelves[i + 1].isBand()) {
                shelf.height += m_shelves[i + 1].height;
                m_shelves.erase(m_shelves.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            }
        }
    }

    // From the top, without gaps.
    std::vector<Shelf> m_shelves{{.y = 0, .height = LabelPages::pageSide}};
};

// A copy with a clear pixel all round, so that filtering at its edges takes in nothing of its neighbours.
Bitmap ringed(const Bitmap& picture) {
    Bitmap result(picture.width + 2, picture.height + 2);
    for (int row = 0; row < picture.height; ++row)
        std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(row) * picture.width, picture.width,
                    result.pixels.begin() + static_cast<std::ptrdiff_t>(row + 1) * result.width + 1);
    return result;
}

} // namespace

struct LabelPages::Page {
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(IVec2(pageSide));
    Shelves shelves;
};

LabelPages::Slot::Slot(Sprite sprite, std::shared_ptr<Page> page, IVec2 at, IVec2 size)
    : sprite(std::move(sprite)), m_page(std::move(page)), m_at(at), m_size(size) {}

LabelPages::Slot::~Slot() {
    if (!m_page)
        return;
    m_page->texture->dropWrites(m_at, m_size);
    m_page->shelves.giveBack(m_at, m_size.x);
}

std::shared_ptr<const LabelPages::Slot> LabelPages::add(Bitmap picture) {
    if (picture.pixels.empty())
        return nullptr;
    const IVec2 size(picture.width + 2, picture.height + 2);
    if (size.x > pageSide || size.y > pageSide) {
        const Rect area{{0, 0}, {picture.width, picture.height}};
        return std::shared_ptr<const Slot>(
            new Slot({.texture = std::make_shared<Texture>(std::move(picture)), .area = area}, nullptr, {}, {}));
    }

    std::erase_if(m_pages, [](const std::weak_ptr<Page>& page) { return page.expired(); });
    std::shared_ptr<Page> page;
    std::optional<IVec2> at;
    for (std::size_t i = 0; i < m_pages.size() && !at; ++i) {
        page = m_pages[i].lock();
        at = page->shelves.take(size);
    }
    if (!at) {
        page = std::make_shared<Page>();
        m_pages.push_back(page);
        at = page->shelves.take(size);
    }
    page->texture->write(*at, ringed(picture));
    const Rect area{Vec2(*at + 1), Vec2(*at + 1 + IVec2(picture.width, picture.height))};
    return std::shared_ptr<const Slot>(new Slot({.texture = page->texture, .area = area}, page, *at, size));
}

} // namespace Engine
