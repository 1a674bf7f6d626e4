#pragma once

#include "engine/text/RichText.h"
#include "engine/text/Typesetter.h"

#include <memory>

namespace Engine {

// A text broken into lines: the Typesetter's working material. Glyphs are always shaped at one size and then scaled,
// which keeps the layout free of pixel rounding and spares a font search for every new size.
class TextBlock {
public:
    enum class LongWords { Overflow, Break };

    TextBlock(RichText text, const TextStyle& style, const std::string& language);
    TextBlock(TextBlock&&) noexcept;
    TextBlock& operator=(TextBlock&&) noexcept;
    ~TextBlock();

    // Comes before everything below.
    void arrange(float fontSize, Vec2 box, LongWords longWords);

    const TextMetrics& metrics() const;
    bool fitsWidth() const;
    bool hasMissingGlyphs() const;
    // The bytes at which the text can be cut without tearing a letter from its marks.
    std::vector<std::size_t> cuttingPoints() const;
    TextImage draw(float pixelsPerUnit) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Engine
