/*
 * Adds the victory's own parts to the result window: the way to the next stage, the doubling of
 * rewards for an advertisement, and the news of an unlocked chapter. Everything is set up once the
 * base window has its stage and its reward list. Watching the advertisement requests the battle's
 * end early and leaves the window open, so the exit chosen afterwards closes it without a second
 * request.
 */
#include "game/ui/stage/result/UIBattleSuccessWindow.h"

#include "game/helper/GameResourceHelper.h"
#include "game/platform/GameAdHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/unlock/UnlockWindows.h"
#include "game/ui/stage/result/UIBattleResultScrollView.h"
#include "zelnor/store/PrefsHelper.h"

namespace Game {

REGISTER_COMPONENT(UIBattleSuccessWindow);

void UIBattleSuccessWindow::describe(Fields<UIBattleSuccessWindow>& f) {
    using Self = UIBattleSuccessWindow;
    f("m_nextStage", &Self::m_nextStage)("m_ad", &Self::m_ad)("m_retry", &Self::m_retry);
    f("m_doubleGifts", &Self::m_doubleGifts);
    f.method("onNextStage", &Self::onNextStage);
    f.method("onAds", &Self::onAds);
}

void UIBattleSuccessWindow::initialize(const UIWidgetData& data) {
    // Must come first: stageId, difficulty and the reward items used below are set by the base
    // class.
    UIBattleResultWindow::initialize(data);
    setResultText(StringHelper::get("success_stage_desc", rowOf<StageRow>(stageId())->getName()));
    showDoubleGifts();
    checkNextStage();
    checkSoldierTutorial();
    checkChapterUnlock();
    countSuccess();
}

// An id of 0 or less means that no stage follows, and the button stays disabled. Otherwise it is
// enabled at first, and the answer about the chapter of the next stage then decides.
void UIBattleSuccessWindow::checkNextStage() {
    const int nextId = rowOf<StageRow>(stageId())->nextId();
    m_nextStage->setInteractable(nextId > 0);
    if (nextId > 0)
        GameLocalDataHelper::getInstance()->requestGetIsChapterLock(
            rowOf<StageRow>(nextId)->chapterId(), [this](bool isLock) { m_nextStage->setInteractable(!isLock); });
}

// The first victory leads to the world map.
void UIBattleSuccessWindow::checkSoldierTutorial() {
    if (!UITutorialHelper::isSoldierBattle())
        return;
    // With both of these hidden, the player is steered to the lobby.
    m_nextStage->setActive(false);
    m_retry->setActive(false);
    UITutorialHelper::instance()->isSoldierTutorial = false;
    GameLocalDataHelper::getInstance()->requestSetCompleteTutorial(eTutorialId::Soldier);
}

// Looks up the chapter tied to this stage at this difficulty; 0 or less means there is none. The
// window opens only if that chapter is still locked, so a chapter opened earlier is not announced
// again.
void UIBattleSuccessWindow::checkChapterUnlock() const {
    const int stageDifficultyId = GameTableHelper::instance().findRow(stageId(), difficulty())->id();
    const int chapterId = tableOf<ChapterTable>().findUnlockChapterId(stageDifficultyId);
    if (chapterId <= 0)
        return;
    GameLocalDataHelper::getInstance()->requestGetIsChapterLock(chapterId, [&](bool isLock) {
        if (!isLock)
            return;
        const auto data = GameUIHelper::makeWindowData<UIChapterUnlockWindowData>(
            eResource::UIChapterUnlockWindow, eUILayer::Top, UIWindowData::eInactiveCurrent::None);
        data->unlockChapterId = chapterId;
        GameUIHelper::getInstance()->openGameWindow(data);
    });
}

void UIBattleSuccessWindow::countSuccess() {
    const int count = PrefsHelper::getInt(PrefsKey::SuccessCount) + 1;
    PrefsHelper::setInt(PrefsKey::SuccessCount, count);
    Logx::trace("Success Count {0}", count);
    const int period = GameSettings::instance()->common().successCountToShowInterstitialAd;
    // A period of 0 turns the advertisement off and also keeps the remainder from dividing by
    // zero. With a period of 3, it is shown at the victories 3, 6 and 9.
    if (period != 0 && count % period == 0)
        GameAdHelper::getInstance()->showInterstitial({});
}

void UIBattleSuccessWindow::showDoubleGifts() {
    const std::vector<IdCount>& items = rewards().items();
    // The icons set the number of slots. With three icons and two items the third slot is hidden;
    // with four items the last one is not shown. The counts list needs at least as many entries as
    // the icons, or at throws.
    for (std::size_t slot = 0; slot < m_doubleGifts.icons.size(); ++slot) {
        const bool isShown = slot < items.size();
        m_doubleGifts.icons[slot]->object().setActive(isShown);
        m_doubleGifts.counts.at(slot)->object().setActive(isShown);
        if (!isShown)
            continue;
        m_doubleGifts.icons[slot]->sprite =
            GameResourceHelper::getInstance()->getSprite(rowOf<ItemRow>(items[slot].id)->spriteId());
        m_doubleGifts.counts.at(slot)->text = formatText("+{0:#,###}", items[slot].count);
    }
}

void UIBattleSuccessWindow::onAds() {
    GameAdHelper::getInstance()->showReward([this](bool isShown) {
        // An advertisement that was not shown changes nothing, so the button can be pressed again.
        if (!isShown)
            return;
        m_ad->setInteractable(false);
        m_doubleGifts.rootObject->setActive(false);
        requestEndBattle(true);
        setDoubleCount();
    });
}

} // namespace Game
