#include "playtest/Legibility.h"

#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "playtest/Targets.h"

#include <regex>

namespace Playtest {
namespace {

constexpr float leastContrast = 3;
constexpr float smallestPixels = 16;
constexpr float leastEdgePixels = 4;
// A pixel is a text's ink when its letters or their outline cover it nearly whole and nothing lies over them: a text
// under a window's shade is not meant to be read.
constexpr float inkCoverage = 0.9f;
// The letters read when this share of their ink stands far enough from the plate: the fill does in white letters with
// a dark outline on a dark plate, the outline in light letters on a light one.
constexpr float readableShare = 0.25f;
// Fewer pixels of ink than this are too little of a text to judge.
constexpr std::size_t fewestInkPixels = 12;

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

// The block of lines as the label lays it in its rect, with the outline around it.
Rect linesOf(const Label& label) {
    const TextMetrics metrics = label.metrics();
    const Rect box = label.object().rect().bounds();
    const Vec2 before = shareBefore(label.align);
    const float left = box.min.x + (box.size().x - metrics.size.x) * before.x;
    const float top = box.max.y - (box.size().y - metrics.size.y) * before.y;
    const Rect local{{left, top - metrics.size.y}, {left + metrics.size.x, top}};
    return screenArea(label.object(), grown(local, label.outlineWidth));
}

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

// Texts whose areas do not overlap, so that each pixel of ink in a drawing of one group belongs to one text.
std::vector<std::vector<const ShownText*>> apartGroups(const std::vector<ShownText>& texts) {
    std::vector<std::vector<const ShownText*>> groups;
    for (const ShownText& text : texts) {
        const auto fits = [&](const std::vector<const ShownText*>& group) {
            return std::ranges::none_of(group, [&](const ShownText* other) { return other->area.overlaps(text.area); });
        };
        const auto group = std::ranges::find_if(groups, fits);
        if (group == groups.end())
            groups.push_back({&text});
        else
            group->push_back(&text);
    }
    return groups;
}

// Draws the screen with some texts changed, and puts them back as they were.
class Redraw {
public:
    explicit Redraw(std::vector<Label*> labels) : m_labels(std::move(labels)) {
        for (const Label* label : m_labels)
            m_saved.push_back({label->color, label->outlineColor, label->text});
    }
    ~Redraw() {
        for (std::size_t i = 0; i < m_labels.size(); ++i) {
            m_labels[i]->color = m_saved[i].color;
            m_labels[i]->outlineColor = m_saved[i].outlineColor;
            m_labels[i]->text = m_saved[i].text;
        }
    }
    Redraw(const Redraw&) = delete;
    Redraw& operator=(const Redraw&) = delete;

    Bitmap hidden() {
        for (Label* label : m_labels)
            label->color.a = 0;
        return service<SceneRenderer>().capture();
    }
    // Letters and outline in one colour, coloured spans included.
    Bitmap inked(Color ink) {
        static const std::regex colourTags("</?color[^>]*>");
        for (std::size_t i = 0; i < m_labels.size(); ++i) {
            m_labels[i]->color = ink;
            m_labels[i]->outlineColor = ink;
            m_labels[i]->text = std::regex_replace(m_saved[i].text, colourTags, "");
        }
        return service<SceneRenderer>().capture();
    }

private:
    struct Look {
        Color color;
        Color outlineColor;
        std::string text;
    };
    std::vector<Label*> m_labels;
    std::vector<Look> m_saved;
};

float lightnessAt(const Bitmap& bitmap, int x, int row) {
    const Color color = bitmap.at(x, row);
    return lightnessOf(color.r, color.g, color.b);
}

// How far the letters stand from the plate behind them, in the share of their ink that stands furthest; none when too
// little of them shows.
std::optional<float> contrastOf(const ShownText& text, const Bitmap& shown, const Bitmap& plate, const Bitmap& black,
                                const Bitmap& white) {
    const IVec2 low = glm::max(IVec2(glm::floor(text.area.min)), IVec2(0));
    const IVec2 high = glm::min(IVec2(glm::ceil(text.area.max)), IVec2(shown.width, shown.height));
    std::vector<float> contrasts;
    for (int y = low.y; y < high.y; ++y) {
        const int row = shown.height - 1 - y;
        for (int x = low.x; x < high.x; ++x) {
            const Color dark = black.at(x, row);
            const Color light = white.at(x, row);
            const float coverage = (light.r - dark.r + light.g - dark.g + light.b - dark.b) / 3;
            if (coverage >= inkCoverage)
                contrasts.push_back(contrastRatio(lightnessAt(shown, x, row), lightnessAt(plate, x, row)));
        }
    }
    if (contrasts.size() < fewestInkPixels)
        return std::nullopt;
    const auto share =
        contrasts.begin() + static_cast<std::ptrdiff_t>(static_cast<float>(contrasts.size() - 1) * (1 - readableShare));
    std::ranges::nth_element(contrasts, share);
    return *share;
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
    Redraw all(labels);
    const Bitmap shown = service<SceneRenderer>().capture();
    const Bitmap plate = all.hidden();
    for (const std::vector<const ShownText*>& group : apartGroups(texts)) {
        std::vector<Label*> members;
        for (const ShownText* text : group)
            members.push_back(text->label.get());
        // The texts of the other groups look the same in both drawings, so they cancel out.
        Redraw redraw(members);
        const Bitmap black = redraw.inked({0, 0, 0, 1});
        const Bitmap white = redraw.inked({1, 1, 1, 1});
        for (const ShownText* text : group)
            if (const auto contrast = contrastOf(*text, shown, plate, black, white);
                contrast && *contrast < leastContrast)
                found.push_back(
                    describe(*text, fmt::format("its letters stand at {:.1f}:1 from the plate", *contrast)));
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

} // namespace

float lightnessOf(float r, float g, float b) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

float contrastRatio(float lightness, float otherLightness) {
    const auto [darker, lighter] = std::minmax(lightness, otherLightness);
    return (lighter + 0.05f) / (darker + 0.05f);
}

std::vector<std::string> findIllegibleTexts() {
    const std::vector<ShownText> texts = shownTexts();
    std::vector<std::string> found;
    for (const ShownText& text : texts) {
        if (const float pixels = pixelsAtReferenceSize(text); pixels < smallestPixels - 0.05f)
            found.push_back(describe(text, fmt::format("its letters are {:.1f} pixels high", pixels)));
        if (!text.lines.isEmpty() && pixelsFromEdge(text.lines) < leastEdgePixels)
            found.push_back(describe(text, fmt::format("it lies {:.0f} pixels from the screen's edge",
                                                       std::max(pixelsFromEdge(text.lines), 0.f))));
    }
    findFaintTexts(texts, found);
    return found;
}

} // namespace Playtest
