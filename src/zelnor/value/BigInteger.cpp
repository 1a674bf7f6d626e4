/*
 * Integer arithmetic of any size, done by GMP, whose types stay inside this source. Each operation
 * reads its operands through number() and wraps the result in a new Number that is const from then
 * on. That is why copies can share one without affecting each other.
 */
#include "zelnor/value/BigInteger.h"

#include "engine/core/Error.h"
#include "zelnor/text/Format.h"
#include "zelnor/text/NumberParser.h"

#include <gmpxx.h>

namespace Zelnor {

struct BigInteger::Number {
    mpz_class value;
};

namespace {

// GMP would raise a signal.
void checkDivisor(const BigInteger& divisor) {
    if (divisor.sign() == 0)
        fail("division by zero");
}

} // namespace

BigInteger::BigInteger(Number number) : m_number(std::make_shared<Number>(std::move(number))) {}

const BigInteger::Number& BigInteger::number() const {
    // One static zero stands in for a null pointer, so the operations need no null check.
    static const Number zero;
    return m_number ? *m_number : zero;
}

BigInteger BigInteger::fromInt64(std::int64_t value) {
    // Zero needs no allocation. Arithmetic can still produce a Number that holds 0, so a null
    // pointer is not the test for zero; sign() is.
    return value == 0 ? BigInteger() : BigInteger(Number{value});
}

BigInteger BigInteger::fromDouble(double value) {
    // Infinity and NaN must be stopped here, as GMP cannot convert them.
    if (!std::isfinite(value))
        fail("{} has no integer value", value);
    return BigInteger(Number{value});
}

BigInteger BigInteger::pow(int base, int exponent) {
    Number power{base};
    // The exponent parameter is unsigned, so a negative one would turn into a huge power. It
    // counts as 0 instead: pow(10, -2) is 1.
    mpz_pow_ui(power.value.get_mpz_t(), power.value.get_mpz_t(), std::max(exponent, 0));
    return BigInteger(std::move(power));
}

std::optional<BigInteger> BigInteger::tryParse(std::string_view text) {
    const auto plain = plainInteger(text);
    // The explicit base 10 keeps a leading zero from meaning octal.
    return plain ? std::optional(BigInteger(Number{mpz_class(std::string(*plain), 10)})) : std::nullopt;
}

BigInteger BigInteger::parse(std::string_view text) {
    const auto value = tryParse(text);
    if (!value)
        fail("\"{}\" is not an integer", text);
    return *value;
}

int BigInteger::sign() const {
    return sgn(number().value);
}

int BigInteger::toInt() const {
    if (!number().value.fits_sint_p())
        fail("{} does not fit 32 bits", toString());
    return static_cast<int>(number().value.get_si());
}

std::int64_t BigInteger::toInt64() const {
    if (!number().value.fits_slong_p())
        fail("{} does not fit 64 bits", toString());
    return number().value.get_si();
}

double BigInteger::toDouble() const {
    long exponent = 0;
    // Splits the value into a fraction and a power of two: 12 is 0.75 * 2^4. Joining them with
    // scalbln gives infinity for what is beyond a double's range.
    const double mantissa = mpz_get_d_2exp(&exponent, number().value.get_mpz_t());
    return std::scalbln(mantissa, exponent);
}

std::string BigInteger::toString(std::string_view format) const {
    return formatNumber(number().value.get_str(), format);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Number{a.number().value + b.number().value});
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Number{a.number().value - b.number().value});
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Number{a.number().value * b.number().value});
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    checkDivisor(b);
    return BigInteger(BigInteger::Number{a.number().value / b.number().value});
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    checkDivisor(b);
    // The remainder takes the sign of the dividend: -7 % 2 is -1, matching -7 / 2 being -3.
    return BigInteger(BigInteger::Number{a.number().value % b.number().value});
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
    // cmp promises only the sign of its result, which the comparison with 0 turns into an
    // ordering.
    return cmp(number().value, other.number().value) <=> 0;
}

} // namespace Zelnor
