#pragma once

#include "engine/text/Typesetter.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/LabelPictures.h"
#include "engine/ui/UiVisual.h"

namespace Engine {

// A text in its rect; the fields are those of TextStyle. It keeps one picture on the labels' pages, which is made when
// it is first seen and is stretched or tinted while its scale or colour is being animated.
class Label : public UiVisual {
public:
    static void describe(Fields<Label>& f);
    Label() { takesHits = false; }

    // The room the text takes at its full size, when wrapped at `width`.
    Vec2 preferredSize(float width = Typesetter::unbounded) const;
    // How it lies in its rect now.
    TextMetrics metrics() const;

    void draw(DrawList& list) override;

    std::string text;
    float fontSize = 24;
    FontWeight weight = FontWeight::ExtraBold;
    eAlign align = eAlign::Center;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    float lineSpacing = 1;
    bool wraps = true;
    bool shrinksToFit = false;
    float minFontSize = 10;
    bool hasEllipsis = false;
    bool isRich = true;

private:
    // What a result was made from.
    using Inputs = LabelPictures::Inputs;
    struct Measurement {
        Inputs inputs;
        TextMetrics metrics;
    };
    struct Picture {
        Inputs inputs;
        float scale = 0;
        LabelPictures::Picture drawn;
    };
    // Tells an animation from a single change.
    struct LastDraw {
        std::int64_t frame = -2;
        float scale = 0;
        Color color;
        bool wasColorChanging = false;
    };

    // In white.
    TextStyle style() const;
    const TextMetrics& measure(Measurement& cache, const TextStyle& style, Vec2 box) const;
    bool mayBeSeen(const DrawList& list) const;
    void refreshPicture(const DrawList& list, float scale);
    float scaleToDrawAt(const DrawList& list, float scale, bool isFirstSight, bool isScaling) const;

    mutable Measurement m_unwrapped;
    mutable Measurement m_wrapped;
    mutable Measurement m_inRect;
    Picture m_picture;
    LastDraw m_last;
};

} // namespace Engine
