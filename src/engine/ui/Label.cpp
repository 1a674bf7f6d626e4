/*
 * Measures text, and draws it as a picture that is kept for as long as it will do. Each draw
 * compares the scale and colour with those of the last one in m_last, to tell an animation from a
 * lasting change, and picks the style and scale to draw at. If the picture in hand does not match,
 * the shared pictures are searched, and only then is the text set again. Changing colours are met
 * by tinting and growth by stretching.
 */
#include "engine/ui/Label.h"

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

// How far a growing label's picture is stretched before it is drawn anew.
constexpr float mostStretch = 1.4f;

bool isSameScale(float a, float b) {
    // The tolerance is relative: at a scale of 2, a difference of 0.00004 still counts as none.
    return std::abs(a - b) <= a * 2e-5f;
}

float largerScale(const DrawList& list, const Object& object) {
    const Vec2 scale = list.pixelsPerUnit(object.localToWorld());
    return std::max(scale.x, scale.y);
}

// An upright picture at its own scale is sharp only when its pixels lie on the target's.
Rect snappedToPixels(const DrawList& list, const Mat4& localToWorld, const Rect& place, Vec2 pictureSize) {
    const Rect pixels = list.toPixels(localToWorld, place);
    // A different size means that the picture is stretched or turned, and then no shift can line
    // up its pixels.
    if (glm::distance(pixels.size(), pictureSize) > 0.5f)
        return place;
    // The shift is found in pixels, y down, and turned into local units, y up. A left edge at
    // pixel 10.3 moves by -0.3 pixels, which is -0.15 units at two pixels per unit.
    const Vec2 shift = (glm::round(pixels.min) - pixels.min) * Vec2(1, -1) * place.size() / pictureSize;
    return {place.min + shift, place.max + shift};
}

} // namespace

REGISTER_COMPONENT(Label);

void Label::describe(Fields<Label>& f) {
    f("text", &Label::text)("fontSize", &Label::fontSize)("weight", &Label::weight)("align", &Label::align);
    f("outlineColor", &Label::outlineColor)("outlineWidth", &Label::outlineWidth)("lineSpacing", &Label::lineSpacing);
    f("wraps", &Label::wraps)("shrinksToFit", &Label::shrinksToFit)("minFontSize", &Label::minFontSize);
    f("hasEllipsis", &Label::hasEllipsis)("isRich", &Label::isRich);
}

TextStyle Label::style() const {
    // The alignments run row by row in threes, so the remainder is the column: BottomRight is 8,
    // and 8 % 3 is 2, Right.
    constexpr std::array columns{TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
    return {.size = fontSize,
            .weight = weight,
            .outlineColor = outlineColor,
            .outlineWidth = outlineWidth,
            .alignment = columns.at(toInt(align) % 3),
            .lineSpacing = lineSpacing,
            .wraps = wraps,
            .shrinksToFit = shrinksToFit,
            .minSize = minFontSize,
            .hasEllipsis = hasEllipsis,
            .isRich = isRich};
}

const TextMetrics& Label::measure(Measurement& cache, const TextStyle& style, Vec2 box) const {
    // The result refers into the cache, so it changes with the next measurement made there.
    if (cache.inputs.update(text, style, box))
        cache.metrics = service<Typesetter>().measure(text, style, box);
    return cache.metrics;
}

Vec2 Label::preferredSize(float width) const {
    TextStyle full = style();
    // Shrunk or cut text would report a size that hides how much room it needs.
    full.shrinksToFit = full.hasEllipsis = false;
    // Layouts may ask for both sizes in turn; with a cache for each, neither pushes out the other.
    return measure(std::isfinite(width) ? m_wrapped : m_unwrapped, full, {width, Typesetter::unbounded}).size;
}

TextMetrics Label::metrics() const {
    return measure(m_inRect, style(), object().addRect().size());
}

void Label::draw(DrawList& list) {
    const float scale = largerScale(list, object());
    if (text.empty() || color.a <= 0 || !(scale > 0) || !mayBeSeen(list))
        return;
    refreshPicture(list, scale);
    if (!m_picture.drawn.slot)
        return;
    const Sprite& picture = m_picture.drawn.slot->sprite;

    const Rect box = object().rect().bounds();
    // The lines hang from the top, so the origin goes down by a share of the spare height: text 40
    // high, centred in a box of 100, starts 30 lower.
    const Vec2 origin(box.min.x, box.max.y - (box.size().y - m_picture.drawn.textHeight) * shareBefore(align).y);
    const Mat4& localToWorld = object().localToWorld();
    const Rect place =
        snappedToPixels(list, localToWorld, {origin + m_picture.drawn.rect.min, origin + m_picture.drawn.rect.max},
                        picture.area.size());
    // A picture that was drawn in the label's own colour takes only its alpha, or the colour would
    // be applied twice.
    const bool isWhite = m_picture.inputs.style.color == Color{};
    list.addSprite(picture, localToWorld, place, isWhite ? color : Color{}.withAlpha(color.a));
}

// Spares the rows of a long list their textures until they scroll near. A text may overflow its rect.
bool Label::mayBeSeen(const DrawList& list) const {
    const auto isInClip = [&](const Rect& local) {
        return list.toPixels(object().localToWorld(), local).overlaps(list.state.clip);
    };
    const Rect box = object().rect().bounds();
    // Grows the rect by the text's full size on each side, enough for an overflow in either
    // direction. The text is measured only when the rect itself is out of the clip.
    return isInClip(box) || isInClip(Rect::around(box.centre(), box.size() + 2.f * metrics().size));
}

void Label::refreshPicture(const DrawList& list, float scale) {
    const std::int64_t frame = service<Clock>().frame();
    // After a gap of more than one frame, the last scale and colour say nothing about an
    // animation.
    const bool followsLast = frame - m_last.frame <= 1;
    const Color opaque = color.withAlpha(1);
    const bool isColorChanging = followsLast && opaque != m_last.color;

    // Tinting a white picture also tints its outline and its coloured spans, which will do only in passing.
    TextStyle wanted = style();
    const bool isOneColor = outlineWidth <= 0 && !(isRich && text.find("<color") != text.npos);
    // Text with an outline or coloured spans turns to tinting only at the second change in a row,
    // so a single change is drawn in true colours. Once the colour rests, it is drawn in them
    // again.
    if (!isOneColor && !(isColorChanging && m_last.wasColorChanging))
        wanted.color = opaque;
    const float wantedScale =
        scaleToDrawAt(list, scale, !followsLast, followsLast && !isSameScale(scale, m_last.scale));
    m_last = {frame, scale, opaque, isColorChanging};

    const Vec2 box = object().rect().size();
    // The update comes first so that it runs whatever the scale is: the key below is built from
    // the inputs it leaves.
    if (!m_picture.inputs.update(text, wanted, box) && isSameScale(wantedScale, m_picture.scale))
        return;
    m_picture.scale = wantedScale;
    LabelPictures::Key key{m_picture.inputs, wantedScale};
    LabelPictures& pictures = service<LabelPictures>();
    if (const LabelPictures::Picture* made = pictures.find(key)) {
        m_picture.drawn = *made;
        return;
    }
    TextImage image = service<Typesetter>().draw(text, wanted, box, wantedScale);
    m_picture.drawn = {service<LabelPages>().add(std::move(image.bitmap)), image.rect, image.metrics.size.y};
    pictures.add(std::move(key), m_picture.drawn);
}

float Label::scaleToDrawAt(const DrawList& list, float scale, bool isFirstSight, bool isScaling) const {
    // A picture drawn at 1 serves up to 1.4, and for any shrinking. When the scaling stops, this
    // no longer applies and the text is drawn at its true scale.
    if (isScaling && scale <= m_picture.scale * mostStretch)
        return m_picture.scale;
    // What grows from nothing, as a window or a number pops up, most likely ends at its canvas's scale: drawn at that
    // from the start, it is drawn once.
    const bool mayGrow = isScaling || (isFirstSight && !isSameScale(scale, m_picture.scale));
    const Ref<Canvas> canvas = mayGrow ? object().getInParents<Canvas>() : nullptr;
    return std::max(scale, canvas ? largerScale(list, canvas->object()) : 0);
}

} // namespace Engine
