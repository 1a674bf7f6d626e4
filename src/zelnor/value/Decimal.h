#pragma once

#include "zelnor/value/BigInteger.h"

namespace Zelnor {

// An exact base-10 number that keeps its decimals: 1.50 + 1 is 2.50.
class Decimal {
public:
    Decimal() = default;
    template <std::signed_integral Integer>
    Decimal(Integer value) : m_units(value) {}

    // To seven significant digits, so that 0.1f is 0.1. Throws for what is not finite.
    static Decimal fromFloat(float value);
    static std::optional<Decimal> tryParse(std::string_view text);

    Decimal abs() const { return {m_units.abs(), m_scale}; }
    BigInteger truncate() const { return m_units / BigInteger::pow(10, m_scale); }
    double toDouble() const;
    float toFloat() const { return static_cast<float>(toDouble()); }
    std::string toString(std::string_view format = {}) const;

    Decimal operator-() const { return {-m_units, m_scale}; }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b) {
        return {a.m_units * b.m_units, a.m_scale + b.m_scale};
    }
    std::strong_ordering operator<=>(const Decimal& other) const { return (*this - other).m_units.sign() <=> 0; }
    bool operator==(const Decimal& other) const { return std::is_eq(*this <=> other); }

private:
    Decimal(BigInteger units, int scale) : m_units(std::move(units)), m_scale(scale) {}

    // The value is m_units / 10^m_scale.
    BigInteger m_units;
    int m_scale = 0;
};

} // namespace Zelnor
