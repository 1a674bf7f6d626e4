#pragma once

#include "game/common/EntityEnums.h"
#include "game/ui/common/hud/UIGameHud.h"
#include "zelnor/ui/gauge/UICoolTime.h"

namespace Game {

// The count-down over a building that is going up. It returns to its pool at the end.
class UIConstructionTimeHud : public UIGameHud {
public:
    struct HudColor {
        static void describe(Fields<HudColor>& f) { f("bg", &HudColor::bg)("bar", &HudColor::bar); }

        Color bg;
        Color bar;
    };

    static void describe(Fields<UIConstructionTimeHud>& f);

    using UIGameHud::initialize;
    void initialize(Ref<Object> parent, Ref<Object> positionObject, eTeam team, int constructionTime);
    void start(float constructionTime);

private:
    static std::string getCoolTimeFormat(double, int, int, int, int second) { return std::to_string(second); }

    Ref<UICoolTimeDt> m_coolTime;
    Ref<Image> m_bg;
    Ref<Image> m_bar;
    HudColor m_ourTeamColor;
    HudColor m_monsterTeamColor;
};

} // namespace Game
