#include "engine/text/RichText.h"

#include "engine/core/Owned.h"
#include "engine/core/Text.h"

#include <glib.h>

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

constexpr float smallestScale = 0.05f;
constexpr float largestScale = 20;

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"black", "#000000"}, {"blue", "#0000ff"},    {"brown", "#a52a2a"},  {"cyan", "#00ffff"},
    {"gray", "#808080"},  {"green", "#008000"},   {"grey", "#808080"},   {"lightblue", "#add8e6"},
    {"lime", "#00ff00"},  {"magenta", "#ff00ff"}, {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#ff0000"},   {"white", "#ffffff"},   {"yellow", "#ffff00"},
};

struct Tag {
    std::string_view name;
    bool isClosing = false;
    std::optional<Color> color;
    float size = 0;
    bool isPercent = false;
    // Where it stands in the source.
    std::size_t start = 0;
    std::size_t end = 0;
};

std::string validUtf8(std::string_view text) {
    if (text.empty())
        return {};
    const Owned<char, g_free> valid(g_utf8_make_valid(text.data(), std::ssize(text)));
    return valid.get();
}

// Unicode lets a line end after any Korean syllable, but readers expect it to end between words.
std::string withKoreanWordsJoined(const std::string& text) {
    std::string result;
    bool followsSyllable = false;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const bool isSyllable = g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL;
        if (isSyllable && followsSyllable)
            result += "\u2060";
        result.append(at, g_utf8_next_char(at) - at);
        followsSyllable = isSyllable;
    }
    return result;
}

std::optional<Color> parseColor(std::string_view value) {
    for (const auto& [name, code] : namedColors)
        if (name == value)
            return Color::parse(code);
    const bool isCode = (value.size() == 7 || value.size() == 9) && value[0] == '#' &&
                        value.find_first_not_of("0123456789abcdefABCDEF", 1) == value.npos;
    return isCode ? std::optional(Color::parse(value)) : std::nullopt;
}

// From what stands between '<' and '>'.
std::optional<Tag> parseTag(std::string_view body) {
    if (body == "/size" || body == "/color")
        return Tag{.name = body.substr(1), .isClosing = true};
    const std::string_view name = body.substr(0, body.find('='));
    std::string_view value = body.substr(std::min(name.size() + 1, body.size()));
    if (name == "color") {
        if (const auto color = parseColor(value))
            return Tag{.name = name, .color = color};
    } else if (name == "size") {
        const bool isPercent = value.ends_with('%');
        value.remove_suffix(isPercent);
        if (const float size = toNumber<float>(value).value_or(0); size > 0)
            return Tag{.name = name, .size = size, .isPercent = isPercent};
    }
    return std::nullopt;
}

// The tags that have a partner, in the order they stand.
std::vector<Tag> pairedTags(std::string_view source) {
    std::vector<Tag> paired;
    std::vector<Tag> open;
    for (auto start = source.find('<'); start != source.npos; start = source.find('<', start + 1)) {
        const auto last = source.find_first_of("<>", start + 1);
        if (last == source.npos || source[last] != '>')
            continue;
        auto tag = parseTag(source.substr(start + 1, last - start - 1));
        if (!tag)
            continue;
        tag->start = start;
        tag->end = last + 1;
        if (!tag->isClosing) {
            open.push_back(*tag);
        } else if (!open.empty() && open.back().name == tag->name) {
            paired.insert(paired.end(), {open.back(), *tag});
            open.pop_back();
        }
    }
    std::ranges::sort(paired, {}, &Tag::start);
    return paired;
}

RichText::Span applied(const Tag& tag, RichText::Span span, float styleSize) {
    if (tag.color)
        span.color = *tag.color;
    else
        span.scale = tag.isPercent ? span.scale * tag.size / 100 : tag.size / styleSize;
    span.scale = std::clamp(span.scale, smallestScale, largestScale);
    return span;
}

} // namespace

RichText RichText::parse(std::string_view source, const TextStyle& style) {
    const std::string valid = withKoreanWordsJoined(validUtf8(source));
    RichText result{.spans = {Span{.color = style.color}}};
    std::vector<Span> nesting = result.spans;
    std::size_t copied = 0;
    for (const Tag& tag : style.isRich ? pairedTags(valid) : std::vector<Tag>()) {
        result.text.append(valid, copied, tag.start - copied);
        copied = tag.end;
        if (tag.isClosing)
            nesting.pop_back();
        else
            nesting.push_back(applied(tag, nesting.back(), style.size));
        nesting.back().start = result.text.size();
        if (result.spans.back().start == result.text.size())
            result.spans.pop_back();
        result.spans.push_back(nesting.back());
    }
    result.text.append(valid, copied);
    return result;
}

const RichText::Span& RichText::spanAt(std::size_t byte) const {
    return *std::prev(std::ranges::upper_bound(spans, byte, {}, &Span::start));
}

RichText RichText::cut(std::size_t length) const {
    while (length > 0 && g_ascii_isspace(text[length - 1]))
        --length;
    RichText result{text.substr(0, length) + "…", spans};
    std::erase_if(result.spans, [length](const Span& span) { return span.start > 0 && span.start >= length; });
    return result;
}

} // namespace Engine
