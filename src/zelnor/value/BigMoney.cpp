/*
 * Turns big integers into short texts such as 1.23A and back. Both directions share one list of
 * unit names, where the position of a name gives its worth. The list is filled once, by an
 * explicit choice or else with the default letters on first need, so a choice must be made before
 * any conversion.
 */
#include "zelnor/value/BigMoney.h"

#include "engine/core/Service.h"
#include "zelnor/common/Logx.h"
#include "zelnor/text/StringHelper.h"

namespace Zelnor {
namespace {

constexpr int unitSize = 1000;
constexpr int unitCycleCount = 26;

// The name at index i stands for 1000^(i + 1).
struct Units {
    std::vector<std::string> names;
};

const std::vector<std::string>& unitNames() {
    BigMoney::initializeUnit();
    return service<Units>().names;
}

BigInteger unitValue(const std::string& name) {
    if (name.empty())
        return 1;
    const auto& names = unitNames();
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        fail("\"{}\" is not a unit", name);
    // The third name, at index 2, gives 1000^3.
    return BigInteger::pow(unitSize, static_cast<int>(found - names.begin()) + 1);
}

std::string onlyBetween(std::string_view text, char first, char last) {
    std::string kept(text);
    std::erase_if(kept, [=](char c) { return c < first || c > last; });
    return kept;
}

} // namespace

// Goes through text, so only two decimals count: 1.5 with A becomes 1.50A, which is 1500.
BigMoney::BigMoney(float value, std::string_view unit) : BigMoney(formatText("{0:0.00}{1}", value, unit)) {}

void BigMoney::initializeUnit() {
    auto& names = service<Units>().names;
    if (!names.empty())
        return;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        names.emplace_back(1, letter);
    for (int cycle = 0; cycle < unitCycleCount; ++cycle)
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            names.push_back({names[cycle][0], letter});
}

void BigMoney::initializeUnitKMBT() {
    auto& names = service<Units>().names;
    if (!names.empty())
        return;
    names = {"K", "M", "B", "T"};
    for (int cycle = 0; cycle <= unitCycleCount; ++cycle)
        for (char letter = 'a'; letter <= 'z'; ++letter)
            names.emplace_back(cycle + 2, letter);
}

std::string BigMoney::toUnit(const BigInteger& value) {
    const auto& names = unitNames();
    if (value < unitSize)
        return toText(value.toInt(), "N0");

    const std::string digits = value.toString();
    // Full groups of three below the leading one to three digits; at least 1 here, so the index
    // below is valid. For 12345 it is 1, the lead is 2 and the text 12.3A. For 123456 the lead is
    // 3 and no point is put in.
    const std::size_t divisions = (digits.size() - 1) / 3;
    if (divisions > names.size())
        fail("there is no unit for an amount of {} digits", digits.size());
    std::string text = digits.substr(0, 3);
    if (const std::size_t lead = digits.size() - divisions * 3; lead < 3)
        text.insert(lead, 1, '.');
    return fmt::format("{}{}", text, names[divisions - 1]);
}

BigInteger BigMoney::toValue(std::string_view unit) {
    if (unit.empty())
        return 0;
    // Without a point this is the text's length, which leaves no decimals and a divisor of 1.
    const auto point = std::min(unit.find('.'), unit.size());
    const auto decimals = static_cast<int>(onlyBetween(unit.substr(point), '0', '9').size());
    // Multiplies before dividing, so that decimals survive: 1.23A is 123 * 1000 / 100 = 1230.
    return StringHelper::toBigInt(onlyBetween(unit, '0', '9')) * unitValue(onlyBetween(unit, 'A', 'Z')) /
           BigInteger::pow(10, decimals);
}

std::string BigMoney::toString() const {
    try {
        return toUnit(m_bigInteger);
    } catch (const std::exception& error) {
        // A failure is logged and shown as a placeholder, so displaying an amount does not throw.
        Logx::exception(error);
        return "--";
    }
}

} // namespace Zelnor
