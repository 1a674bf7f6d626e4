#pragma once

#include "zelnor/text/Format.h"
#include "zelnor/value/Decimal.h"

// Numbers to texts and back, the same in every locale. A layer above adds its own texts under the same name:
//     namespace Game::StringHelper { using namespace Zelnor::StringHelper; ... }
namespace Zelnor::StringHelper {

template <class T>
std::string toString(const T& value, std::string_view format = {}) {
    return toText(value, format);
}

template <class... Values>
std::string toFormat(std::string_view format, const Values&... values) {
    return formatText(format, values...);
}

template <class T>
std::string toX(const T& value, bool isDigit = true) {
    return formatText(isDigit ? "X {0:#,###}" : "X {0}", value);
}

std::string toStr(std::int64_t value, bool isDigit);
std::string toSignStr(int value);
std::string toUnsignStr(int value);
std::string timeToStr(int h, int m, int s);
std::string toNeedCurrency(std::int64_t currency);

// Each logs an error and gives 0 for a text that does not parse.
int toInt32(std::string_view text);
std::uint32_t toUInt32(std::string_view text);
std::int64_t toInt64(std::string_view text);
float toSingle(std::string_view text);
// Digits and a point only: no sign.
Decimal toDecimal(std::string_view text);
BigInteger toBigInt(std::string_view text);

} // namespace Zelnor::StringHelper
