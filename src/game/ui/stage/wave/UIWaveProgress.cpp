/*
 * Announces a wave with a banner and pays the mineral reward of the wave before. A StartWave
 * message leads to setStartWave, which starts the open and close motions as a routine, then sets
 * the title, colour and reward without waiting for them.
 */
#include "game/ui/stage/wave/UIWaveProgress.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/WaveTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/currency/eUICurrencyPosition.h"
#include "game/ui/common/eUIMessage.h"

namespace Game {

REGISTER_COMPONENT(UIWaveProgress);

void UIWaveProgress::describe(Fields<UIWaveProgress>& f) {
    using Self = UIWaveProgress;
    f("m_animator", &Self::m_animator)("m_title", &Self::m_title)("m_bgColor", &Self::m_bgColor);
    f("m_reward", &Self::m_reward)("m_startWaveCloseDelay", &Self::m_startWaveCloseDelay);
}

void UIWaveProgress::onCreated() {
    registMessage(eUIMessage::StartWave, &UIWaveProgress::onStartWave);
}

void UIWaveProgress::setStartWave(int stageDifficultyId, int wave) {
    // Wave 1 has none before it to pay for, so it gets neither banner nor reward. Wave 2 is the
    // first to show, and pays for wave 1.
    if (wave < 2)
        return;
    startRoutine(coShow());
    const bool isLast = tableOf<WaveTable>().isLastWave(stageDifficultyId, wave);
    m_title->text = isLast ? StringHelper::get("last_wave_start") : StringHelper::get("wave_start", wave);
    m_bgColor.bg->color = isLast ? m_bgColor.lastWave : m_bgColor.normalWave;
    setRewardMineral(stageDifficultyId, wave - 1);
}

void UIWaveProgress::setRewardMineral(int stageDifficultyId, int wave) {
    const int mineral = tableOf<WaveTable>().getRewardMineral(stageDifficultyId, wave);
    // Set both ways, as the banner is reused: a wave without a reward hides it, and a later one
    // that pays shows it again.
    m_reward.rootObject->setActive(mineral > 0);
    if (mineral <= 0)
        return;
    m_reward.value->text = StringHelper::toX(mineral);
    GameLocalDataHelper::getInstance()->requestAddCurrency(eUICurrencyPosition::Main, eCurrency::Mineral, mineral,
                                                           m_reward.icon);
}

Routine UIWaveProgress::coShow() {
    playMotion(eMotion::Open);
    co_await waitSeconds(m_startWaveCloseDelay);
    playMotion(eMotion::Close);
}

} // namespace Game
