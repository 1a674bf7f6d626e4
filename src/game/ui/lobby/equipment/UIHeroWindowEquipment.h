#pragma once

#include "engine/ui/Label.h"
#include "zelnor/ui/tab/UITab.h"

namespace Game {

using namespace Zelnor;

class UIHeroWindowEquipmentScrollView;

// The hero window's list of equipment, its filter tabs, and the lock that covers both at a low account level.
class UIHeroWindowEquipment : public Component {
public:
    NESTED_ENUM(eTab, All, Hero, Skill, SkillTrigger);

    struct LockEquipment {
        static void describe(Fields<LockEquipment>& f);

        Ref<Object> rootObject;
        Ref<Label> text;
        Ref<Label> accountLevel;
    };

    static void describe(Fields<UIHeroWindowEquipment>& f);

    void initialize(int heroId);
    void onSelectTab(int tabId) { initScrollView(static_cast<eTab>(tabId)); }
    void onGoToAccount();

private:
    void initTab();
    void initScrollView(eTab tab);
    void checklockEquipment();

    Ref<UITab> m_tab;
    Ref<UIHeroWindowEquipmentScrollView> m_scrollView;
    LockEquipment m_lockEquipment;
    int m_heroId = 0;
};

} // namespace Game
