#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/common/widget/UIEffects.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

class UIBattleStartAlarm : public UIOneShotEffect {};

// Announces one boss, and is gone when it has played.
class UIBossAlarm : public Component {
public:
    static void describe(Fields<UIBossAlarm>& f);

    void initialize(int monsterId) { setBossIcon(monsterId); }
    void setBossIcon(int monsterId);
    void onAnimationEndEvent() { object().destroy(); }

private:
    Ref<Image> m_bossIcon;
};

// Flashes the screen's edge while the player's castle is being hit.
class UIStageWarning : public UIComponent {
public:
    static void describe(Fields<UIStageWarning>& f) {
        f("m_canvasGroup", &UIStageWarning::m_canvasGroup)("m_fadeTime", &UIStageWarning::m_fadeTime);
    }

    void onCreated() override;

private:
    void show();
    Routine coWarning();

    Ref<UiGroup> m_canvasGroup;
    float m_fadeTime = 1;
    RoutineHandle m_coWarning;
};

} // namespace Game
