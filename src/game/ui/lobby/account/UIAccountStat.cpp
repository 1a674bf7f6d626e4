/*
 * Fills one line of the account's bonuses with a name and a value, which is decorated as a
 * multiplier on its way to the base class if its flag is set.
 */
#include "game/ui/lobby/account/UIAccountStat.h"

#include "game/text/StringHelper.h"

namespace Game {

REGISTER_COMPONENT(UIAccountStatValue);
REGISTER_COMPONENT(UIAccountStat);

void UIAccountStatValue::setValueText(const std::string& text) {
    UIValue::setValueText(m_isShowX ? StringHelper::toX(text) : text);
}

void UIAccountStat::describe(Fields<UIAccountStat>& f) {
    f("m_name", &UIAccountStat::m_name)("m_value", &UIAccountStat::m_value)("m_arrow", &UIAccountStat::m_arrow);
}

void UIAccountStat::setStatValue(eStat statType, const std::string& value, bool isUpgrade) {
    m_name->text = StringHelper::get(statType);
    m_value->setValue(value, false, isUpgrade);
}

void UIAccountStat::setNotStatValue(std::string_view textCode, int value, bool isUpgrade) {
    m_name->text = StringHelper::get(textCode);
    // The multiplier form is on by default and would be wrong for a plain number. Flag and type
    // are set before the value so that they already hold when it is shown.
    m_value->setIsShowX(false);
    m_value->setValueType(UIValue::eValue::Int);
    m_value->setValue(value, false, isUpgrade);
}

} // namespace Game
