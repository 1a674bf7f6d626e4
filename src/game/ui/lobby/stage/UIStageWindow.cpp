/*
 * Shows one stage before the battle and keeps the monsters, rewards and wave count in step with
 * the chosen difficulty. initialize passes the stage id to setStage, which fills in the title and
 * icon and requests the progress; the answer sets up the difficulty tab with the last open
 * difficulty. The stage id and the selected difficulty are the shared state: stageDifficultyId
 * combines them into the row id that the lists and the wave count use.
 */
#include "game/ui/lobby/stage/UIStageWindow.h"

#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/ChapterPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/table/battle/WaveTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/lobby/stage/UIStageDifficultyTab.h"
#include "game/ui/lobby/stage/UIStageMonsterScrollView.h"
#include "game/ui/lobby/stage/UIStageRewardScrollView.h"

namespace Game {

REGISTER_COMPONENT(UIStageWindow);

void UIStageWindow::describe(Fields<UIStageWindow>& f) {
    f("m_title", &UIStageWindow::m_title)("m_stageIcon", &UIStageWindow::m_stageIcon);
    f("m_waveCount", &UIStageWindow::m_waveCount)("m_difficultyTab", &UIStageWindow::m_difficultyTab);
    f("m_monsterScrollView", &UIStageWindow::m_monsterScrollView)("m_rewardScrollView",
                                                                  &UIStageWindow::m_rewardScrollView);
    // These two are registered by name, and nothing in this class calls them directly.
    f.method("onSelectDifficulty", &UIStageWindow::onSelectDifficulty);
    f.method("onBattle", &UIStageWindow::onBattle);
}

void UIStageWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    setStage(data.as<UIStageWindowData>().stageId);
}

void UIStageWindow::onSelectDifficulty(int tabId) {
    // Stored before the rest, because stageDifficultyId() reads it for both lists and for the wave
    // count.
    m_selectDifficulty = static_cast<eStageDifficulty>(tabId);
    m_monsterScrollView->setDifficulty(stageDifficultyId());
    m_rewardScrollView->setDifficulty(m_stageId, stageDifficultyId());
    setWaveCount();
}

void UIStageWindow::onBattle() {
    // exchange sets the flag and returns its old value, so the first press enters the stage and a
    // repeated press does nothing.
    if (!std::exchange(m_isEnterStage, true))
        GameLocalDataHelper::getInstance()->enterStage(m_stageId, m_selectDifficulty);
}

void UIStageWindow::setStage(int stageId) {
    // Zero is the default of UIStageWindowData, and it leaves the window unfilled.
    if (stageId == 0)
        return;
    const auto row = rowOf<StageRow>(stageId);
    // Must be set before setWaveCount(), which looks up the difficulty row through it.
    m_stageId = stageId;
    m_title->text = row->getName();
    m_stageIcon->sprite = GameResourceHelper::getInstance()->getSprite(row->spriteId());
    setWaveCount();
    requestGetStageProgress(stageId);
}

void UIStageWindow::requestGetStageProgress(int stageId) {
    GameLocalDataHelper::getInstance()->request(Req_GetStageProgress{.stageId = stageId},
                                                [&](const Res_GetStageProgress& res) {
                                                    if (res.isSuccess())
                                                        initTab(stageId, res.stageProgress->lastOpenDifficulty());
                                                });
}

void UIStageWindow::initTab(int stageId, eStageDifficulty lastOpenDifficulty) {
    UIStageDifficultyTab::Data data;
    data.stageId = stageId;
    data.lastOpenDifficulty = lastOpenDifficulty;
    m_difficultyTab->initialize(data);
}

void UIStageWindow::setWaveCount() {
    m_waveCount->text = StringHelper::get("wave_count", tableOf<WaveTable>().getLastWave(stageDifficultyId()));
}

int UIStageWindow::stageDifficultyId() const {
    // The result is used without a check, so the tables must have a row for this stage and
    // difficulty.
    return GameTableHelper::instance().findRow(m_stageId, m_selectDifficulty)->id();
}

} // namespace Game
