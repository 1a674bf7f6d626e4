/*
 * A value type that is used like a built-in integer but does not overflow. Operators build new
 * values, and the compound ones point this object at the result, so other copies keep theirs.
 * Signed integers convert implicitly, while floating-point numbers and text must go through a
 * named function.
 */
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Zelnor {

// An integer of any size. Cheap to copy. Division truncates toward zero, and throws for a zero divisor.
class BigInteger {
public:
    BigInteger() = default;
    template <std::signed_integral Integer>
    BigInteger(Integer value) : BigInteger(fromInt64(value)) {}

    // Truncates; throws for what is not finite.
    static BigInteger fromDouble(double value);
    static BigInteger pow(int base, int exponent);
    // Empty for the same text that makes parse throw.
    static std::optional<BigInteger> tryParse(std::string_view text);
    static BigInteger parse(std::string_view text);

    // -1, 0 or 1.
    int sign() const;
    BigInteger abs() const { return sign() < 0 ? -*this : *this; }
    // Both throw when the value does not fit.
    int toInt() const;
    std::int64_t toInt64() const;
    // Precise to a double's 53 bits only; larger values lose their low digits.
    double toDouble() const;
    std::string toString(std::string_view format = {}) const;

    BigInteger operator-() const { return BigInteger() - *this; }
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
    std::strong_ordering operator<=>(const BigInteger& other) const;
    // Compares by value, since a defaulted one would compare pointers and find two separately
    // computed fives unequal.
    bool operator==(const BigInteger& other) const { return std::is_eq(*this <=> other); }

private:
    // Left incomplete so that users of this header need no GMP header. A shared_ptr allows that,
    // as it fixes its deleter when it is created.
    struct Number;

    explicit BigInteger(Number number);
    static BigInteger fromInt64(std::int64_t value);
    const Number& number() const;

    // Null is 0.
    std::shared_ptr<const Number> m_number;
};

} // namespace Zelnor
