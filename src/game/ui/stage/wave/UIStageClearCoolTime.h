#pragma once

#include "zelnor/ui/gauge/UICoolTime.h"

namespace Game {

using namespace Zelnor;

// Counts the last wave down. Holding out until its end wins the stage.
class UIStageClearCoolTime : public Component {
public:
    static void describe(Fields<UIStageClearCoolTime>& f) { f("m_coolTime", &UIStageClearCoolTime::m_coolTime); }

    void initialize() { startCoolTime(); }
    void endBattle();

private:
    void startCoolTime();
    static void endCoolTime();

    Ref<UICoolTimeDt> m_coolTime;
};

} // namespace Game
