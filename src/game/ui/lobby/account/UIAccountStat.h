#pragma once

#include "engine/ui/Label.h"
#include "game/common/StatEnums.h"
#include "zelnor/ui/gauge/UIValue.h"

namespace Game {
using namespace Zelnor;

// A number that can be shown as a multiplier.
class UIAccountStatValue : public UIValue {
public:
    static void describe(Fields<UIAccountStatValue>& f) { f("m_isShowX", &UIAccountStatValue::m_isShowX); }

    void setValueText(const std::string& text) override;

    bool isShowX() const { return m_isShowX; }
    void setIsShowX(bool isShowX) { m_isShowX = isShowX; }

private:
    bool m_isShowX = true;
};

// One line of the account's bonuses. After an upgrade it counts up to its new value.
class UIAccountStat : public Component {
public:
    static void describe(Fields<UIAccountStat>& f);

    void setStatValue(eStat statType, const std::string& value, bool isUpgrade);
    void setNotStatValue(std::string_view textCode, int value, bool isUpgrade);
    void setActiveArrow(bool isActive) { m_arrow->setActive(isActive); }

private:
    Ref<Label> m_name;
    Ref<UIAccountStatValue> m_value;
    Ref<Object> m_arrow;
};

} // namespace Game
