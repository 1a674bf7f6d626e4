/*
 * Turns the id of a stage difficulty into the tooltip's texts: its row leads to the stage's name,
 * and the difficulty's own word is put into a looked-up phrase.
 */
#include "game/ui/common/widget/UIChapterUnlockToolTip.h"

#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/text/StringHelper.h"

namespace Game {

REGISTER_COMPONENT(UIChapterUnlockToolTip);

void UIChapterUnlockToolTip::initialize(int unlockStageDifficultyId) {
    const auto row = rowOf<StageDifficultyRow>(unlockStageDifficultyId);
    m_stage->text = rowOf<StageRow>(row->stageId())->getName();
    m_difficulty->text = StringHelper::get("clear_difficulty", StringHelper::get(row->difficulty()));
}

} // namespace Game
