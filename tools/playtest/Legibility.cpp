#include "playtest/Legibility.h"

#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "playtest/Targets.h"

#include <regex>

namespace Playtest {
namespace {

constexpr float leastContrast = 3;
// With an outline that stands out from both the plate and the letters, the letters may lie nearer the plate, but not
// so near that they look hollow.
constexpr float leastContrastInOutline = 1.5f;
constexpr float smallestPixels = 16;
constexpr float leastEdgePixels = 4;
// A pixel belongs to the letters or their outline when they cover it nearly whole and nothing lies over them: a text
// under a window's shade is not meant to be read.
constexpr float wholeCoverage = 0.9f;
// Fewer pixels than this are too little of a text to judge.
constexpr std::size_t fewestPixels = 12;
// The art's ink outline is about 4% of what it draws.
constexpr float outlineShareOfIcon = 0.05f;
// An image drawn in black over a plate darker than this in every channel leaves too little change to tell its edges.
constexpr float darkestPlateToTell = 0.08f;

struct ShownText {
    Ref<Label> label;
    // In pixels from the bottom left: where its ink may lie, and its lines with their outline, as far as masks show
    // them.
    Rect area;
    Rect lines;
};

Rect grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

Rect bothOf(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

} // namespace

Rect linesOf(const Label& label) {
    const TextMetrics metrics = label.metrics();
    const Rect box = label.object().rect().bounds();
    const Vec2 before = shareBefore(label.align);
    const float left = box.min.x + (box.size().x - metrics.size.x) * before.x;
    const float top = box.max.y - (box.size().y - metrics.size.y) * before.y;
    const Rect local{{left, top - metrics.size.y}, {left + metrics.size.x, top}};
    return screenArea(label.object(), grown(local, label.outlineWidth));
}

namespace {

bool isOnScreenCanvas(const Label& label) {
    const Ref<Canvas> canvas = label.object().getInParents<Canvas>();
    return canvas && !canvas->isInWorld;
}

std::vector<ShownText> shownTexts() {
    std::vector<ShownText> shown;
    for (const Ref<Label>& label : service<World>().root().getAllInChildren<Label>()) {
        if (!label->isLive() || label->text.empty() || label->color.a <= 0 || !isOnScreenCanvas(*label) ||
            visibleArea(label->object()).isEmpty())
            continue;
        const Rect lines = linesOf(*label);
        const Rect rect = screenArea(label->object(), label->object().rect().bounds());
        shown.push_back({label, unmaskedPart(label->object(), grown(bothOf(lines, rect), 2)),
                         unmaskedPart(label->object(), lines)});
    }
    return shown;
}

// Things whose areas do not overlap, so that each pixel of ink in a drawing of one group belongs to one of them.
template <class Shown>
std::vector<std::vector<const Shown*>> apartGroups(const std::vector<Shown>& all) {
    std::vector<std::vector<const Shown*>> groups;
    for (const Shown& one : all) {
        const auto fits = [&](const std::vector<const Shown*>& group) {
            return std::ranges::none_of(group, [&](const Shown* other) { return other->area.overlaps(one.area); });
        };
        const auto group = std::ranges::find_if(groups, fits);
        if (group == groups.end())
            groups.push_back({&one});
        else
            group->push_back(&one);
    }
    return groups;
}

// Draws the screen with some texts or images changed, and puts them back as they were. `Look` is what a drawing may
// change of one of them.
template <class Drawn, class Look>
class Redraw {
public:
    explicit Redraw(std::vector<Drawn*> drawn) : m_drawn(std::move(drawn)) {
        for (const Drawn* one : m_drawn)
            m_saved.push_back(Look::of(*one));
    }
    ~Redraw() {
        for (std::size_t i = 0; i < m_drawn.size(); ++i)
            m_saved[i].putBack(*m_drawn[i]);
    }
    Redraw(const Redraw&) = delete;
    Redraw& operator=(const Redraw&) = delete;

    Bitmap hidden() {
        for (Drawn* one : m_drawn)
            one->color.a = 0;
        return service<SceneRenderer>().capture();
    }

protected:
    std::vector<Drawn*> m_drawn;
    std::vector<Look> m_saved;
};

struct TextLook {
    Color color;
    Color outlineColor;
    std::string text;

    static TextLook of(const Label& label) { return {label.color, label.outlineColor, label.text}; }
    void putBack(Label& label) const {
        label.color = color;
        label.outlineColor = outlineColor;
        label.text = text;
    }
};

class TextRedraw : public Redraw<Label, TextLook> {
public:
    using Redraw::Redraw;

    // Letters and outline in colours of their own, coloured spans included.
    Bitmap inked(Color letters, Color outline) {
        static const std::regex colourTags("</?color[^>]*>");
        for (std::size_t i = 0; i < m_drawn.size(); ++i) {
            m_drawn[i]->color = letters;
            m_drawn[i]->outlineColor = outline;
            m_drawn[i]->text = std::regex_replace(m_saved[i].text, colourTags, "");
        }
        return service<SceneRenderer>().capture();
    }
};

float lightnessAt(const Bitmap& bitmap, int x, int row) {
    const Color color = bitmap.at(x, row);
    return lightnessOf(color.r, color.g, color.b);
}

// How much of a pixel a text covers, from its drawings with the parts in white and in black.
float coverage(const Bitmap& white, const Bitmap& black, int x, int row) {
    const Color light = white.at(x, row);
    const Color dark = black.at(x, row);
    return (light.r - dark.r + light.g - dark.g + light.b - dark.b) / 3;
}

float median(std::vector<float> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

// Drawings of the screen: as it is, without the texts, and with the texts' parts in white or black.
struct Drawings {
    Bitmap shown;
    Bitmap plate;
    Bitmap allBlack;
    Bitmap allWhite;
    Bitmap whiteLetters;
};

// The lightness of the letters, of their outline and of the plate behind each, pixel by pixel.
struct Pixels {
    std::vector<float> letters, platesOfLetters, outline, platesOfOutline;
};

Pixels pixelsOf(const ShownText& text, const Drawings& drawn) {
    const int height = drawn.shown.height;
    const IVec2 low = glm::max(IVec2(glm::floor(text.area.min)), IVec2(0));
    const IVec2 high = glm::min(IVec2(glm::ceil(text.area.max)), IVec2(drawn.shown.width, height));
    Pixels pixels;
    for (int y = low.y; y < high.y; ++y) {
        const int row = height - 1 - y;
        for (int x = low.x; x < high.x; ++x) {
            const float letters = coverage(drawn.whiteLetters, drawn.allBlack, x, row);
            const float ink = coverage(drawn.allWhite, drawn.allBlack, x, row);
            const bool isLetter = letters >= wholeCoverage;
            if (isLetter || (ink >= wholeCoverage && letters <= 1 - wholeCoverage)) {
                (isLetter ? pixels.letters : pixels.outline).push_back(lightnessAt(drawn.shown, x, row));
                (isLetter ? pixels.platesOfLetters : pixels.platesOfOutline)
                    .push_back(lightnessAt(drawn.plate, x, row));
            }
        }
    }
    return pixels;
}

// How a fault is told: of letters and their outline, or of an icon's inside and its rim.
struct Wording {
    std::string_view alone;
    std::string_view outlined;
};

constexpr Wording ofLetters{"its letters stand at {0:.1f}:1 from the plate",
                            "its letters stand at {0:.1f}:1 from the plate and {1:.1f}:1 from their outline, which "
                            "stands at {2:.1f}:1 from the plate"};

// Why the letters do not stand out from the plate, if they do; the outline may stand out for them.
std::optional<std::string> faintness(const Pixels& pixels, const Wording& wording) {
    const float letters = median(pixels.letters);
    const float fromPlate = contrastRatio(letters, median(pixels.platesOfLetters));
    if (fromPlate >= leastContrast)
        return std::nullopt;
    if (pixels.outline.size() >= fewestPixels) {
        const float outline = median(pixels.outline);
        const float outlineFromPlate = contrastRatio(outline, median(pixels.platesOfOutline));
        const float fromOutline = contrastRatio(letters, outline);
        if (fromPlate >= leastContrastInOutline && outlineFromPlate >= leastContrast && fromOutline >= leastContrast)
            return std::nullopt;
        return fmt::format(fmt::runtime(wording.outlined), fromPlate, fromOutline, outlineFromPlate);
    }
    return fmt::format(fmt::runtime(wording.alone), fromPlate);
}

// Nothing when too little of the text shows.
std::optional<std::string> faintness(const ShownText& text, const Drawings& drawn) {
    const Pixels pixels = pixelsOf(text, drawn);
    if (pixels.letters.size() < fewestPixels)
        return std::nullopt;
    return faintness(pixels, ofLetters);
}

std::string describe(const ShownText& text, std::string_view fault) {
    return fmt::format("{} \"{}\": {}", text.label->object().path(), text.label->text, fault);
}

void findFaintTexts(const std::vector<ShownText>& texts, std::vector<std::string>& found) {
    if (texts.empty())
        return;
    std::vector<Label*> labels;
    for (const ShownText& text : texts)
        labels.push_back(text.label.get());
    TextRedraw all(labels);
    Drawings drawn;
    drawn.shown = service<SceneRenderer>().capture();
    drawn.plate = all.hidden();
    for (const std::vector<const ShownText*>& group : apartGroups(texts)) {
        std::vector<Label*> members;
        for (const ShownText* text : group)
            members.push_back(text->label.get());
        // The texts of the other groups are hidden in every drawing, so they cancel out.
        TextRedraw redraw(members);
        const Color black{0, 0, 0, 1};
        const Color white{1, 1, 1, 1};
        drawn.allBlack = redraw.inked(black, black);
        drawn.allWhite = redraw.inked(white, white);
        drawn.whiteLetters = redraw.inked(white, black);
        for (const ShownText* text : group)
            if (const auto fault = faintness(*text, drawn))
                found.push_back(describe(*text, *fault));
    }
}

// At 1280x800; the UI grows with the screen as far as the whole of that size fits.
float pixelsAtReferenceSize(const ShownText& text) {
    const Vec2 screen(service<Screen>().size);
    const float scale = std::min(screen.x / Canvas::referenceSize.x, screen.y / Canvas::referenceSize.y);
    const Label& label = *text.label;
    const float pixelsPerUnit = screenArea(label.object(), {{0, 0}, {1, 1}}).size().y;
    return label.metrics().fontSize * pixelsPerUnit / scale;
}

float pixelsFromEdge(const Rect& area) {
    const Vec2 screen(service<Screen>().size);
    return std::min({area.min.x, area.min.y, screen.x - area.max.x, screen.y - area.max.y});
}

struct ShownIcon {
    Ref<Image> image;
    Rect area;
};

constexpr Wording ofIcon{"its inside stands at {0:.1f}:1 from the plate",
                         "its inside stands at {0:.1f}:1 from the plate and {1:.1f}:1 from its rim, which stands at "
                         "{2:.1f}:1 from the plate"};

// How much of a pixel an image covers, from the plate and the image drawn in black over it; nothing when the plate
// is too dark to tell.
std::optional<float> coverageOver(Color plate, Color black) {
    const float brightest = std::max({plate.r, plate.g, plate.b});
    if (brightest < darkestPlateToTell)
        return std::nullopt;
    const float left = brightest == plate.r ? black.r : brightest == plate.g ? black.g : black.b;
    return 1 - left / brightest;
}

// The icon's opaque pixels as letters and outline: its inside, and the rim of an outline's width around it.
Pixels pixelsOf(const ShownIcon& shown, const Bitmap& drawn, const Bitmap& plate, const Bitmap& black) {
    const IVec2 low = glm::max(IVec2(glm::floor(shown.area.min)), IVec2(0));
    const IVec2 high = glm::min(IVec2(glm::ceil(shown.area.max)), IVec2(drawn.width, drawn.height));
    const IVec2 size = glm::max(high - low, IVec2(0));
    const auto rowOf = [&](int y) { return drawn.height - 1 - (low.y + y); };
    std::vector<bool> opaque(static_cast<std::size_t>(size.x * size.y));
    const auto at = [&](int x, int y) { return static_cast<std::size_t>(y * size.x + x); };
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            opaque[at(x, y)] =
                coverageOver(plate.at(low.x + x, rowOf(y)), black.at(low.x + x, rowOf(y))).value_or(0) >= wholeCoverage;

    const int rim = std::max(1, static_cast<int>(std::lround(shown.area.size().y * outlineShareOfIcon)));
    const auto isInside = [&](int x, int y) {
        for (int dy = -rim; dy <= rim; ++dy)
            for (int dx = -rim; dx <= rim; ++dx)
                if (x + dx < 0 || y + dy < 0 || x + dx >= size.x || y + dy >= size.y || !opaque[at(x + dx, y + dy)])
                    return false;
        return true;
    };
    Pixels pixels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (opaque[at(x, y)]) {
                const bool inside = isInside(x, y);
                (inside ? pixels.letters : pixels.outline).push_back(lightnessAt(drawn, low.x + x, rowOf(y)));
                (inside ? pixels.platesOfLetters : pixels.platesOfOutline)
                    .push_back(lightnessAt(plate, low.x + x, rowOf(y)));
            }
    return pixels;
}

struct IconLook {
    Color color;
    float grey;

    static IconLook of(const Image& image) { return {image.color, image.grey}; }
    void putBack(Image& image) const {
        image.color = color;
        image.grey = grey;
    }
};

class IconRedraw : public Redraw<Image, IconLook> {
public:
    using Redraw::Redraw;

    Bitmap black() {
        for (std::size_t i = 0; i < m_drawn.size(); ++i) {
            m_drawn[i]->color = {0, 0, 0, m_saved[i].color.a};
            m_drawn[i]->grey = 0;
        }
        return service<SceneRenderer>().capture();
    }
};

// An image in a list is told from its neighbours by what it shows.
std::string nameOf(const Image& image) {
    return image.sprite ? image.sprite->name : "no sprite";
}

std::optional<std::string> faintness(const Pixels& pixels) {
    if (pixels.letters.size() < fewestPixels)
        return "too little of it shows over a plate light enough to tell its pixels";
    return faintness(pixels, ofIcon);
}

} // namespace

float lightnessOf(float r, float g, float b) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

float contrastRatio(float lightness, float otherLightness) {
    const auto [darker, lighter] = std::minmax(lightness, otherLightness);
    return (lighter + 0.05f) / (darker + 0.05f);
}

std::vector<std::string> findIllegibleTexts(bool measuresContrast) {
    const std::vector<ShownText> texts = shownTexts();
    std::vector<std::string> found;
    for (const ShownText& text : texts) {
        // A text cut to an ellipsis is meant to be; any other that overflows at its smallest size is squeezed.
        if (!text.label->hasEllipsis && !text.label->metrics().fits)
            found.push_back(describe(text, "it does not fit its label"));
        if (const float pixels = pixelsAtReferenceSize(text); pixels < smallestPixels - 0.05f)
            found.push_back(describe(text, fmt::format("its letters are {:.1f} pixels high", pixels)));
        if (!text.lines.isEmpty() && pixelsFromEdge(text.lines) < leastEdgePixels)
            found.push_back(describe(text, fmt::format("it lies {:.0f} pixels from the screen's edge",
                                                       std::max(pixelsFromEdge(text.lines), 0.f))));
    }
    if (measuresContrast)
        findFaintTexts(texts, found);
    return found;
}

std::vector<std::string> findFaintIcons(std::string_view target, bool measuresContrast) {
    std::vector<ShownIcon> icons;
    for (const Ref<Object>& object : findTargets(target))
        if (const Ref<Image> image = object->get<Image>(); image && image->isLive() && image->color.a > 0)
            if (const Rect area = visibleArea(*object); !area.isEmpty())
                icons.push_back({image, area});
    if (icons.empty())
        fail("no image of \"{}\" is on screen", target);
    std::vector<std::string> found;
    if (!measuresContrast)
        return found;
    const Bitmap drawn = service<SceneRenderer>().capture();
    for (const std::vector<const ShownIcon*>& group : apartGroups(icons)) {
        std::vector<Image*> members;
        for (const ShownIcon* icon : group)
            members.push_back(icon->image.get());
        IconRedraw redraw(members);
        const Bitmap plate = redraw.hidden();
        const Bitmap black = redraw.black();
        for (const ShownIcon* icon : group)
            if (const auto fault = faintness(pixelsOf(*icon, drawn, plate, black)))
                found.push_back(fmt::format("{} ({}): {}", icon->image->object().path(), nameOf(*icon->image), *fault));
    }
    return found;
}

} // namespace Playtest
