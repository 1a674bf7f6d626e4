/*
 * Writes numbers through the patterns of formatText and toText, and reads them through parsers
 * that return an optional. The reading functions pass that optional to orZero, so their result
 * alone does not tell a bad text from a real zero.
 */
#include "zelnor/text/StringHelper.h"

#include "zelnor/common/Logx.h"
#include "zelnor/text/NumberParser.h"

namespace Zelnor::StringHelper {
namespace {

template <class T>
T orZero(std::optional<T> parsed, std::string_view error, std::string_view text) {
    Logx::assertTrue(parsed.has_value(), error, text);
    return parsed.value_or(T{});
}

} // namespace

std::string toStr(std::int64_t value, bool isDigit) {
    return toText(value, isDigit ? "N0" : "");
}

// The sections are positive;negative;zero: 5 gives "+5", -5 gives "-5".
std::string toSignStr(int value) {
    return formatText("{0:+#;-#;0}", value);
}

// The negative section has no minus, so -5 gives "5" while 5 gives "+5".
std::string toUnsignStr(int value) {
    return formatText("{0:+#;#;0}", value);
}

// Nothing is carried between the fields, so the caller splits the total first, as
// TimeHelper::secondToTimeString does.
std::string timeToStr(int h, int m, int s) {
    return formatText("{0:00}:{1:00}:{2:00}", h, m, s);
}

std::string toNeedCurrency(std::int64_t currency) {
    return toStr(currency, true);
}

int toInt32(std::string_view text) {
    return orZero(parseInteger<int>(text), "int.TryParse error {0}", text);
}

std::uint32_t toUInt32(std::string_view text) {
    return orZero(parseInteger<std::uint32_t>(text), "uint.TryParse error {0}", text);
}

std::int64_t toInt64(std::string_view text) {
    return orZero(parseInteger<std::int64_t>(text), "long.TryParse error {0}", text);
}

float toSingle(std::string_view text) {
    return orZero(parseFloat(text), "float.TryParse error {0}", text);
}

Decimal toDecimal(std::string_view text) {
    // A sign, a space or a comma is refused here, before Decimal::tryParse sees it.
    const bool isBare = text.find_first_not_of("0123456789.") == text.npos;
    return orZero(isBare ? Decimal::tryParse(text) : std::nullopt, "float.TryParse error {0}", text);
}

BigInteger toBigInt(std::string_view text) {
    return orZero(BigInteger::tryParse(text), "BigInteger.TryParse error {0}", text);
}

} // namespace Zelnor::StringHelper
