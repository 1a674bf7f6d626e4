/*
 * Runs the stage's boss alarm and its warning flash. The warning hides itself once created and
 * waits for a message to show it.
 */
#include "game/ui/stage/UIStageAlarms.h"

#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/MonsterTables.h"
#include "game/ui/common/eUIMessage.h"
#include "zelnor/routine/CoroutineHelper.h"

namespace Game {

REGISTER_COMPONENT(UIBattleStartAlarm);
REGISTER_COMPONENT(UIBossAlarm);
REGISTER_COMPONENT(UIStageWarning);

void UIBossAlarm::describe(Fields<UIBossAlarm>& f) {
    f("m_bossIcon", &UIBossAlarm::m_bossIcon);
    f.method("onAnimationEndEvent", &UIBossAlarm::onAnimationEndEvent);
}

void UIBossAlarm::setBossIcon(int monsterId) {
    m_bossIcon->sprite = GameResourceHelper::getInstance()->getSprite(rowOf<BossRow>(monsterId)->alarmIconId());
}

void UIStageWarning::onCreated() {
    registMessage(eUIMessage::ShowStageWarning, &UIStageWarning::show);
    object().setActive(false);
}

void UIStageWarning::show() {
    // A message that comes during a flash is dropped, so frequent hits neither restart the fade
    // nor run two fades on one alpha.
    if (m_coWarning.isRunning())
        return;
    object().setActive(true);
    m_coWarning = startRoutine(coWarning());
}

Routine UIStageWarning::coWarning() {
    // The fade time is for each direction, so a value of 1 makes a flash of two seconds.
    const auto fade = CoroutineHelper::createTimeType(m_fadeTime);
    const auto setAlpha = [this](float alpha, bool) { m_canvasGroup->alpha = alpha; };
    co_await CoroutineHelper::coChangeValue(0.f, 1.f, fade, setAlpha);
    co_await CoroutineHelper::coChangeValue(1.f, 0.f, fade, setAlpha);
    object().setActive(false);
}

} // namespace Game
