/*
 * Small value types that carry ranges and areas between stored data and game code. Through
 * describe each one gives its fields to reflection by name, and through parse it reads them from
 * template text by position. The ranges also clamp, interpolate and test values, and fRange
 * borrows most of that from an fMinMax built on the spot. Constructors keep the ends in the order
 * given, so the membership tests count on the lower end coming first.
 */
#pragma once

#include "engine/reflect/Fields.h"

// Ranges, a size and a rectangle. A template spells each as its numbers in order ("0.5 2"); one number is both ends of
// a min-max range.
namespace Zelnor {
using namespace Engine;

struct fMinMax {
    static void describe(Fields<fMinMax>& f) { f("min", &fMinMax::min)("max", &fMinMax::max); }
    static fMinMax parse(std::string_view text);

    fMinMax() = default;
    fMinMax(float min, float max) : min(min), max(max) {}
    explicit fMinMax(const std::vector<float>& values);

    // Positive even when the ends are reversed, unlike the signed length of iMinMax.
    float length() const { return std::abs(max - min); }
    float center() const { return (max + min) * 0.5f; }
    // A random one.
    float value() const;
    // Defined for reversed ends too, where std::clamp would not be.
    float clamp(float v) const { return v < min ? min : std::min(v, max); }
    // t is held to 0..1, so the result stays between the ends. Reversed ends simply run downward:
    // 4 to 2 at 0.25 gives 3.5.
    float lerp(float t) const { return min + std::clamp(t, 0.f, 1.f) * (max - min); }
    bool isIn(float v) const { return min <= v && v <= max; }
    // Leaving out max lets ranges that meet, such as 0 to 2 and 2 to 4, share a border without
    // both claiming the 2.
    bool isInMaxExclusive(float v) const { return min <= v && v < max; }
    // Touching counts: 0 to 2 and 2 to 4 collide.
    bool isCollision(const fMinMax& other) const { return min <= other.max && other.min <= max; }
    bool operator==(const fMinMax&) const = default;

    // The result also covers any gap between the two: 0 to 1 combined with 4 to 5 is 0 to 5.
    void combine(const fMinMax& other) { *this = {std::min(min, other.min), std::max(max, other.max)}; }
    // Moves both ends, so the length shrinks by twice v. More than half the length makes them
    // cross: 0 to 10 reduced by 6 is 6 to 4, and isIn then accepts nothing.
    void reduce(float v) { *this = {min + v, max - v}; }
    void expand(float v) { reduce(-v); }
    void swap() { std::swap(min, max); }

    float min = 0;
    float max = 0;
};

struct iMinMax {
    static void describe(Fields<iMinMax>& f) { f("min", &iMinMax::min)("max", &iMinMax::max); }
    static iMinMax parse(std::string_view text);

    iMinMax() = default;
    iMinMax(int min, int max) : min(min), max(max) {}
    explicit iMinMax(int minMax) : min(minMax), max(minMax) {}
    explicit iMinMax(const std::vector<int>& values);

    // One less than the number of values that value() can return: 3 to 5 has length 2 but holds
    // three integers.
    int length() const { return max - min; }
    bool isSingle() const { return min == max; }
    // A random one, both ends included.
    int value() const;
    int clamp(int v) const { return v < min ? min : std::min(v, max); }
    // In whole percents; t may lie outside 0..1.
    int lerp(float t) const;
    bool isIn(int v) const { return min <= v && v <= max; }
    bool isInMaxExclusive(int v) const { return min <= v && v < max; }
    bool isInMinExclusive(int v) const { return min < v && v <= max; }
    bool operator==(const iMinMax&) const = default;

    int min = 0;
    int max = 0;
};

struct fRange {
    static void describe(Fields<fRange>& f) { f("start", &fRange::start)("end", &fRange::end); }
    static fRange parse(std::string_view text);

    fRange() = default;
    fRange(float start, float end) : start(start), end(end) {}
    // Throws for fewer than two.
    explicit fRange(const std::vector<float>& values);

    float length() const { return fMinMax(start, end).length(); }
    float randValue() const;
    float clamp(float v) const { return fMinMax(start, end).clamp(v); }
    float lerp(float t) const { return fMinMax(start, end).lerp(t); }
    bool isIn(float v, bool isInclusiveStart = true, bool isInclusiveEnd = true) const {
        return (isInclusiveStart ? v >= start : v > start) && (isInclusiveEnd ? v <= end : v < end);
    }

    float start = 0;
    float end = 0;
};

struct fSize {
    static void describe(Fields<fSize>& f) { f("width", &fSize::width)("height", &fSize::height); }
    static fSize parse(std::string_view text);

    float halfWidth() const { return width * 0.5f; }
    float halfHeight() const { return height * 0.5f; }
    fSize getHalf() const { return {halfWidth(), halfHeight()}; }

    float width = 0;
    float height = 0;
};

// Both x bounds come before both y bounds, and parse fills the fields in the order they are
// declared. The text "0 4 1 3" spans x 0 to 4 and y 1 to 3, so moving a field would change what
// stored text means.
struct fRect2D {
    static void describe(Fields<fRect2D>& f) {
        f("minx", &fRect2D::minx)("maxx", &fRect2D::maxx)("miny", &fRect2D::miny)("maxy", &fRect2D::maxy);
    }
    static fRect2D parse(std::string_view text);

    bool isIn(float x, float y) const { return minx <= x && x <= maxx && miny <= y && y <= maxy; }
    bool isIn(Vec3 p) const { return isIn(p.x, p.y); }

    float minx = 0;
    float maxx = 0;
    float miny = 0;
    float maxy = 0;
};

} // namespace Zelnor
