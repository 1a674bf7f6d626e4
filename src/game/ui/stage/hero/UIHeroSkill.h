#pragma once

#include "engine/ui/Image.h"
#include "zelnor/ui/gauge/UICoolTime.h"

namespace Game {

using namespace Zelnor;

// Casts the hero's skill, and shows the time until he can cast it again.
class UIHeroSkill : public UIComponent {
public:
    static void describe(Fields<UIHeroSkill>& f);

    void onCreated() override;
    void initalize();
    void onClick();

private:
    static int getCoolTime();
    // What is left of the cooldown that the skill itself keeps, which goes by the wall clock.
    static float getSkillSecondsLeft();
    static std::string getCoolTimeFormat(double totalSecond, int day, int hour, int minute, int second);
    static void requestUseHeroSkill();

    void onCompleteSpawnHero();
    void setOnSkill(bool isOn);
    void setSkillIcon(int heroId);
    void startCoolTime();
    void endCoolTime();

    Ref<Object> m_skillOnEffect;
    Ref<Image> m_skillIcon;
    Ref<UICoolTimeDt> m_coolTime;
};

} // namespace Game
