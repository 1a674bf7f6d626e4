#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/LabelPages.h"

#include <deque>

namespace Engine {

// The pictures that labels made last, so that a label that shows what another one showed a moment ago takes its picture
// instead of setting the text again: a window that opens again, the same number flying up from another hit.
// service<LabelPictures>().
class LabelPictures {
public:
    // What a label's text is set from.
    struct Inputs {
        std::string text;
        TextStyle style;
        Vec2 box{-1};
        std::string language;

        // False when they were these already.
        bool update(const std::string& newText, const TextStyle& newStyle, Vec2 newBox);
        bool operator==(const Inputs&) const = default;
    };
    // What a picture is made from.
    struct Key {
        Inputs inputs;
        float scale;

        bool operator==(const Key&) const = default;
    };
    struct Picture {
        std::shared_ptr<const LabelPages::Slot> slot;
        // As in TextImage.
        Rect rect;
        float textHeight = 0;
    };

    // How many it keeps, the latest used.
    static constexpr std::size_t kept = 64;

    // Null when none was made from the same lately.
    const Picture* find(const Key& key);
    void add(Key key, Picture picture);

private:
    struct Entry {
        Key key;
        Picture picture;
    };
    // The latest used first.
    std::deque<Entry> m_entries;
};

} // namespace Engine
