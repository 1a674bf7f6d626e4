/*
 * Fills in the stage's name and difficulty icon from the tables and keeps the wave label current.
 * The set-up call looks up the number of the last wave once and holds it. Each StartWave message
 * after that only rewrites the label against the held number.
 */
#include "game/ui/stage/wave/UIStageWaveInfo.h"

#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/table/battle/WaveTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/eUIMessage.h"

namespace Game {

REGISTER_COMPONENT(UIStageWaveInfo);

void UIStageWaveInfo::describe(Fields<UIStageWaveInfo>& f) {
    f("m_difficultyIcon", &UIStageWaveInfo::m_difficultyIcon)("m_stageName", &UIStageWaveInfo::m_stageName);
    f("m_waveProgress", &UIStageWaveInfo::m_waveProgress);
}

void UIStageWaveInfo::onCreated() {
    registMessage(eUIMessage::StartWave, &UIStageWaveInfo::setWaveProgress);
}

void UIStageWaveInfo::initialize(int stageId, int stageDifficultyId) {
    setStageName(stageId);
    setDifficultyIcon(stageDifficultyId);
    // Goes before setWaveProgress, which prints m_lastWave: the other way round the label would
    // show the total held before, 0 on a new object.
    setLastWave(stageDifficultyId);
    setWaveProgress(0);
}

void UIStageWaveInfo::setStageName(int stageId) {
    m_stageName->text = rowOf<StageRow>(stageId)->getName();
}

void UIStageWaveInfo::setDifficultyIcon(int stageDifficultyId) {
    const eStageDifficulty difficulty = rowOf<StageDifficultyRow>(stageDifficultyId)->difficulty();
    // The difficulty's number is an offset from ChapterSuccessBg, so one outside Easy to Hard
    // takes sprite id 0 rather than an unrelated resource.
    const bool hasIcon = difficulty >= eStageDifficulty::Easy && difficulty <= eStageDifficulty::Hard;
    const int spriteId = hasIcon ? toInt(eResource::ChapterSuccessBg) + toInt(difficulty) : 0;
    m_difficultyIcon->sprite = GameResourceHelper::getInstance()->getSprite(spriteId);
}

void UIStageWaveInfo::setLastWave(int stageDifficultyId) {
    m_lastWave = tableOf<WaveTable>().getLastWave(stageDifficultyId);
}

void UIStageWaveInfo::setWaveProgress(int wave) {
    m_waveProgress->text = StringHelper::get("wave_progress", wave, m_lastWave);
}

} // namespace Game
