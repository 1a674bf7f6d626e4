#pragma once

#include "engine/reflect/Fields.h"
#include "zelnor/value/BigInteger.h"

namespace Zelnor {
using namespace Engine;

// An amount of any size, shown with unit letters that each stand for a thousand times more: 1.23A, 12.3B, 123AA.
class BigMoney {
public:
    static void describe(Fields<BigMoney>& f) { f("m_strBigInteger", &BigMoney::m_strBigInteger); }

    BigMoney() = default;
    explicit BigMoney(BigInteger value) : m_bigInteger(std::move(value)) {}
    template <std::signed_integral Integer>
    explicit BigMoney(Integer value) : m_bigInteger(value) {}
    explicit BigMoney(std::string_view value) : m_bigInteger(toValue(value)) {}
    BigMoney(float value, std::string_view unit);

    // Chooses the units A..Z, AA..ZZ (the default) or K, M, B, T, aa...; only the first choice of a run counts.
    static void initializeUnit();
    static void initializeUnitKMBT();
    // The short form, its digits cut off and never rounded. Throws beyond the last unit.
    static std::string toUnit(const BigInteger& value);
    // Reads plain digits or a short form, ignoring any other character, a sign too.
    static BigInteger toValue(std::string_view unit);

    const BigInteger& value() const { return m_bigInteger; }
    void setValue(BigInteger value) { m_bigInteger = std::move(value); }
    // The short form, or "--" when there is none.
    std::string toString() const;

    // Only the text is saved: call these before saving and after loading.
    void serialize() { m_strBigInteger = m_bigInteger.toString(); }
    void deserialize() { m_bigInteger = BigInteger::tryParse(m_strBigInteger).value_or(m_bigInteger); }

    BigMoney operator+() const { return *this; }
    BigMoney operator-() const { return BigMoney(-value()); }
    BigMoney operator+(const BigInteger& other) const { return BigMoney(value() + other); }
    BigMoney operator-(const BigInteger& other) const { return BigMoney(value() - other); }
    BigMoney operator*(const BigInteger& other) const { return BigMoney(value() * other); }
    BigMoney operator/(const BigInteger& other) const { return BigMoney(value() / other); }
    BigMoney operator+(const BigMoney& other) const { return *this + other.value(); }
    BigMoney operator-(const BigMoney& other) const { return *this - other.value(); }
    BigMoney operator*(const BigMoney& other) const { return *this * other.value(); }
    BigMoney operator/(const BigMoney& other) const { return *this / other.value(); }

private:
    std::string m_strBigInteger;
    BigInteger m_bigInteger;
};

} // namespace Zelnor
