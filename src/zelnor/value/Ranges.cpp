/*
 * Reads ranges, sizes and rectangles from text and draws random values from them. Each parse goes
 * through numbersOf, which splits the text into words, converts them and fails on a wrong count;
 * the range types then hand the list to their vector constructors. The random draws share the
 * Random service, so each one moves its sequence on.
 */
#include "zelnor/value/Ranges.h"

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "zelnor/common/Logx.h"
#include "zelnor/value/MathHelper.h"

namespace Zelnor {
namespace {

template <class Number>
std::vector<Number> numbersOf(std::string_view text, std::size_t fewest, std::size_t most) {
    std::vector<Number> numbers;
    for (const std::string_view word : words(text))
        numbers.push_back(parseValue<Number>(word));
    if (numbers.size() < fewest || numbers.size() > most)
        fail("\"{}\" is not {} numbers", text, most);
    return numbers;
}

template <class Range, class Number>
Range firstTwo(const std::vector<Number>& values) {
    // A single value serves as both ends, and an empty list gives the default range of 0 to 0.
    return values.empty() ? Range() : Range(values[0], values[values.size() > 1 ? 1 : 0]);
}

} // namespace

fMinMax::fMinMax(const std::vector<float>& values) : fMinMax(firstTwo<fMinMax>(values)) {}

fMinMax fMinMax::parse(std::string_view text) {
    return fMinMax(numbersOf<float>(text, 1, 2));
}

float fMinMax::value() const {
    // Ends that are nearly equal return min without using up a random number.
    return MathHelper::isEqual(min, max) ? min : service<Random>().range(min, max);
}

iMinMax::iMinMax(const std::vector<int>& values) : iMinMax(firstTwo<iMinMax>(values)) {}

iMinMax iMinMax::parse(std::string_view text) {
    return iMinMax(numbersOf<int>(text, 1, 2));
}

int iMinMax::value() const {
    // The integer draw leaves out its upper end, so 1 is added to make max reachable.
    return service<Random>().range(min, max + 1);
}

int iMinMax::lerp(float t) const {
    // From 10 to 20 at t 0.255, 25.5 is cut to 25 percent and 10 * 25 / 100 adds 2, giving 12. The
    // 64-bit product keeps a long range from overflowing before the division.
    return static_cast<int>(min + std::int64_t{length()} * MathHelper::truncateToInt(t * 100) / 100);
}

fRange::fRange(const std::vector<float>& values) {
    Logx::assertTrue(values.size() == 2, "Invalid fRange values count {0}", values.size());
    start = values.at(0);
    end = values.at(1);
}

fRange fRange::parse(std::string_view text) {
    return fRange(numbersOf<float>(text, 2, 2));
}

float fRange::randValue() const {
    return service<Random>().range(start, end);
}

fSize fSize::parse(std::string_view text) {
    const auto numbers = numbersOf<float>(text, 2, 2);
    return {numbers[0], numbers[1]};
}

fRect2D fRect2D::parse(std::string_view text) {
    const auto numbers = numbersOf<float>(text, 4, 4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace Zelnor
