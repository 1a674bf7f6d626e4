/*
 * Converts decimals from and to text and adds them, without binary rounding in parsing, printing
 * or sums. The digits form one big integer, and the scale remembers where the point was.
 */
#include "zelnor/value/Decimal.h"

#include "engine/core/Error.h"
#include "zelnor/text/Format.h"
#include "zelnor/text/NumberParser.h"

namespace Zelnor {

Decimal Decimal::fromFloat(float value) {
    if (!std::isfinite(value))
        fail("{} has no decimal value", value);
    return tryParse(toText(toNumber<double>(fmt::format("{:.6e}", value)).value())).value();
}

std::optional<Decimal> Decimal::tryParse(std::string_view text) {
    auto plain = plainNumber(text);
    if (!plain)
        return std::nullopt;
    const auto point = std::min(plain->find('.'), plain->size());
    // 1.50 has its point at 1 and becomes 150 with scale 3 - 1 = 2. Without a point nothing is
    // erased and the scale is 0.
    plain->erase(point, 1);
    return Decimal(BigInteger::parse(*plain), static_cast<int>(plain->size() - point));
}

double Decimal::toDouble() const {
    return m_units.toDouble() / std::pow(10.0, m_scale);
}

std::string Decimal::toString(std::string_view format) const {
    // Pads to at least one digit before the point: 5 at scale 2 becomes 005, then 0.05. The sign
    // is added afterwards, clear of the zeros.
    std::string text = fmt::format("{:0>{}}", m_units.abs().toString(), m_scale + 1);
    if (m_scale > 0)
        text.insert(text.size() - m_scale, ".");
    return formatNumber(m_units.sign() < 0 ? "-" + text : text, format);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.m_scale, b.m_scale);
    // Raises both to the larger scale: 1.50 + 1 adds 150 and 100 at scale 2.
    const auto units = [scale](const Decimal& d) { return d.m_units * BigInteger::pow(10, scale - d.m_scale); };
    return {units(a) + units(b), scale};
}

} // namespace Zelnor
