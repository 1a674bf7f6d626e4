#pragma once

#include "zelnor/value/BigMoney.h"
#include "zelnor/value/Decimal.h"

namespace Zelnor {

// A number kept as text together with its kind, so that table cells, saved data and formulas share one form.
// Arithmetic is done in the value's own kind: an Int wraps, and a Float is stored with two decimals.
class LocalValue {
public:
    NESTED_ENUM(eValue, Int, Float, BigInteger, Decimal);

    static void describe(Fields<LocalValue>& f) { f("m_type", &LocalValue::m_type)("m_value", &LocalValue::m_value); }

    LocalValue() = default;
    LocalValue(std::string value, eValue type) : m_type(type), m_value(std::move(value)) {}

    eValue type() const { return m_type; }
    const std::string& value() const { return m_value; }
    bool operator==(const LocalValue&) const = default;

    // The text read as that kind, whatever the stored one.
    int toInt() const;
    float toFloat() const;
    BigInteger toBigInteger() const;
    Decimal toDecimal() const;
    BigMoney toBigMoney() const { return BigMoney(m_value); }

    // None of these changes the kind.
    void setValue(std::string value) { m_value = std::move(value); }
    void setValue(int value) { m_value = std::to_string(value); }
    void setValue(float value);
    void setValue(const BigInteger& value) { m_value = value.toString(); }
    void setValue(const Decimal& value) { m_value = value.toString(); }

    void add(std::string_view operand);
    void add(float operand);
    void del(std::string_view operand);
    void multiply(std::string_view operand);
    void multiply(int operand);
    // A Decimal operand changes nothing.
    void multiply(eValue operandType, std::string_view operand);
    // Halves round to even.
    void applyRatio(float ratio);

    std::string toSign() const;
    std::string toString() const { return m_type == eValue::BigInteger ? toBigMoney().toString() : m_value; }
    std::string getTruncate() const;

private:
    template <class Operation>
    void combine(std::string_view operand, Operation operation);
    void multiplyByFloat(std::string_view operand);
    void multiplyByBigInteger(const BigInteger& operand);

    eValue m_type = eValue::Int;
    std::string m_value;
};

} // namespace Zelnor
