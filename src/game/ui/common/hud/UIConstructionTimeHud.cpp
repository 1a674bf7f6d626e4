/*
 * Shows the time left over a building under construction, in its team's colours. initialize()
 * dresses the hud and writes the full time as still text; start() then runs the count-down, whose
 * end disposes of the hud.
 */
#include "game/ui/common/hud/UIConstructionTimeHud.h"

namespace Game {

REGISTER_COMPONENT(UIConstructionTimeHud);

void UIConstructionTimeHud::describe(Fields<UIConstructionTimeHud>& f) {
    using Self = UIConstructionTimeHud;
    f("m_coolTime", &Self::m_coolTime)("m_bg", &Self::m_bg)("m_bar", &Self::m_bar);
    f("m_ourTeamColor", &Self::m_ourTeamColor)("m_monsterTeamColor", &Self::m_monsterTeamColor);
}

void UIConstructionTimeHud::initialize(Ref<Object> parent, Ref<Object> positionObject, eTeam team,
                                       int constructionTime) {
    UIGameHud::initialize(parent, positionObject);
    // Any team other than A gets the monster colours.
    const HudColor& color = team == eTeam::A ? m_ourTeamColor : m_monsterTeamColor;
    m_bg->color = color.bg;
    m_bar->color = color.bar;
    m_coolTime->clear();
    m_coolTime->setCoolTimeText(std::to_string(constructionTime));
}

void UIConstructionTimeHud::start(float constructionTime) {
    m_coolTime->start(constructionTime, boundTo(this, &UIConstructionTimeHud::Dispose), getCoolTimeFormat);
}

} // namespace Game
