/*
 * Does arithmetic on a number that is stored as text beside its type. An operation parses the text
 * as that type, computes, and writes the result back as text, so whatever the text drops is gone
 * for the next operation. The stored type decides how an operand is read and rounded, and none of
 * these methods assigns it.
 */
#include "zelnor/value/LocalValue.h"

#include "zelnor/text/StringHelper.h"
#include "zelnor/value/MathHelper.h"

namespace Zelnor {
namespace {

float roundToHundredths(float value) {
    // Works in double to add no float error. Halves go to the even neighbour in the default
    // rounding mode: 0.125 gives 0.12.
    return static_cast<float>(std::nearbyint(double{value} * 100) / 100);
}

template <class Number>
std::string withSign(const Number& number, std::string_view format) {
    // Formats the magnitude and puts the sign in front. Zero would get a plus, so callers handle
    // it first.
    return number < 0 ? "-" + toText(-number, format) : "+" + toText(number, format);
}

} // namespace

int LocalValue::toInt() const {
    return StringHelper::toInt32(m_value);
}

float LocalValue::toFloat() const {
    return StringHelper::toSingle(m_value);
}

BigInteger LocalValue::toBigInteger() const {
    return StringHelper::toBigInt(m_value);
}

Decimal LocalValue::toDecimal() const {
    return StringHelper::toDecimal(m_value);
}

void LocalValue::setValue(float value) {
    // Each store keeps two decimals only, so small additions can vanish.
    m_value = toText(value, "0.00");
}

// The operation is a generic functor such as std::plus, so one object serves the operand types of
// all cases.
template <class Operation>
void LocalValue::combine(std::string_view operand, Operation operation) {
    switch (m_type) {
    case eValue::Int:
        // Computed in 64 bits, which holds any sum or product of two ints. The cast back wraps:
        // 2147483647 + 1 is stored as -2147483648.
        return setValue(static_cast<int>(operation(std::int64_t{toInt()}, StringHelper::toInt32(operand))));
    case eValue::Float: return setValue(operation(toFloat(), StringHelper::toSingle(operand)));
    case eValue::BigInteger: return setValue(operation(toBigInteger(), StringHelper::toBigInt(operand)));
    case eValue::Decimal: return setValue(operation(toDecimal(), StringHelper::toDecimal(operand)));
    }
}

void LocalValue::add(std::string_view operand) {
    combine(operand, std::plus());
}

void LocalValue::add(float operand) {
    switch (m_type) {
    // The fraction is dropped before adding: 2.9 adds 2.
    case eValue::Int: return add(std::to_string(MathHelper::truncateToInt(operand)));
    case eValue::Float: return setValue(toFloat() + operand);
    // Truncates the operand as well, and throws if it is not finite.
    case eValue::BigInteger: return setValue(toBigInteger() + BigInteger::fromDouble(operand));
    case eValue::Decimal: return setValue(toDecimal() + Decimal::fromFloat(operand));
    }
}

void LocalValue::del(std::string_view operand) {
    combine(operand, std::minus());
}

void LocalValue::multiply(std::string_view operand) {
    combine(operand, std::multiplies());
}

void LocalValue::multiply(int operand) {
    // A decimal's text cannot carry a sign.
    if (m_type == eValue::Decimal)
        setValue(toDecimal() * operand);
    else
        multiply(std::to_string(operand));
}

void LocalValue::multiply(eValue operandType, std::string_view operand) {
    if (operandType == eValue::Int)
        multiply(StringHelper::toInt32(operand));
    else if (operandType == eValue::Float)
        multiplyByFloat(operand);
    else if (operandType == eValue::BigInteger)
        multiplyByBigInteger(StringHelper::toBigInt(operand));
}

void LocalValue::multiplyByFloat(std::string_view operand) {
    // The factor is read as a float here, since multiply(operand) would read it as an integer. The
    // product is cut: 10 times 0.25 stores 2.
    if (m_type == eValue::Int)
        setValue(MathHelper::truncateToInt(StringHelper::toSingle(operand) * static_cast<float>(toInt())));
    else if (m_type == eValue::BigInteger)
        setValue(MathHelper::multiply(toBigInteger(), StringHelper::toSingle(operand)));
    else
        multiply(operand);
}

void LocalValue::multiplyByBigInteger(const BigInteger& operand) {
    const auto times = [&](double factor) {
        // The float result selects the setValue overload that writes two decimals, for a decimal
        // too.
        return static_cast<float>(MathHelper::multiply(operand, factor).toDouble());
    };
    switch (m_type) {
    // The product is exact until its conversion to double, and is then cut to an int.
    case eValue::Int: return setValue(MathHelper::truncateToInt((operand * toInt()).toDouble()));
    case eValue::Float: return setValue(times(toFloat()));
    case eValue::BigInteger: return setValue(toBigInteger() * operand);
    case eValue::Decimal: return setValue(times(toDecimal().toDouble()));
    }
}

void LocalValue::applyRatio(float ratio) {
    switch (m_type) {
    // Rounds to the nearest, unlike multiplyByFloat: 7 at a ratio of 0.25 is 1.75 and gives 2, not
    // 1. Halves go to the even neighbour, so 5 at 0.5 gives 2.
    case eValue::Int: return setValue(MathHelper::truncateToInt(std::nearbyint(static_cast<float>(toInt()) * ratio)));
    case eValue::Float: return setValue(roundToHundredths(toFloat() * ratio));
    case eValue::BigInteger: return setValue(MathHelper::multiply(toBigInteger(), ratio));
    // Rounded to hundredths first, then read to seven digits, so that float noise stays out of the
    // decimal.
    case eValue::Decimal: return setValue(Decimal::fromFloat(roundToHundredths(toDecimal().toFloat() * ratio)));
    }
}

std::string LocalValue::toSign() const {
    switch (m_type) {
    case eValue::Int:
    case eValue::BigInteger: {
        // An int is widened too, as negating the smallest int would overflow.
        const BigInteger number = m_type == eValue::Int ? toInt() : toBigInteger();
        // Zero keeps its stored text and gets no sign.
        return number == 0 ? m_value : withSign(number, "");
    }
    case eValue::Float: {
        const float number = toFloat();
        return MathHelper::isZero(number) ? m_value : withSign(number, "0.00");
    }
    case eValue::Decimal: {
        const Decimal number = toDecimal();
        return MathHelper::isZero(number.toFloat()) ? m_value : withSign(number, "0.00");
    }
    }
    return {};
}

std::string LocalValue::getTruncate() const {
    switch (m_type) {
    case eValue::Int:
    case eValue::BigInteger: return m_value;
    // Cuts toward zero, so -1.75 loses its fraction and becomes -1, not -2.
    case eValue::Float: return toText(std::trunc(toFloat()));
    // Integer division drops the decimals: 1.75 is 175 / 100 = 1.
    case eValue::Decimal: return toDecimal().truncate().toString();
    }
    return {};
}

} // namespace Zelnor
