/*
 * Draws one stage of a chapter's list and claims its first-clear reward. Initialization requests
 * the stage's progress and combines it with the stage status shared by the list to fill the
 * picture, the difficulty marks and the reward. Pressing an open stage only sends a message, and
 * the list answers it by moving the highlight. A successful claim updates the reward, the currency
 * display and the badge without loading the item again.
 */
#include "game/ui/lobby/chapter/UIChapterScrollItem.h"

#include "engine/animation/Animator.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/ChapterPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/LobbyWidgets.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIChapterScrollItem);

void UIChapterScrollItem::Map::describe(Fields<Map>& f) {
    f("icon", &Map::icon)("number", &Map::number)("clear", &Map::clear)("select", &Map::select);
    f("lastPoint", &Map::lastPoint)("difficulties", &Map::difficulties)("selectButton", &Map::selectButton);
}

void UIChapterScrollItem::FirstClearReward::describe(Fields<FirstClearReward>& f) {
    f("icon", &FirstClearReward::icon)("count", &FirstClearReward::count);
    f("received", &FirstClearReward::received)("button", &FirstClearReward::button);
}

void UIChapterScrollItem::describe(Fields<UIChapterScrollItem>& f) {
    f("m_map", &UIChapterScrollItem::m_map)("m_firstClearReward", &UIChapterScrollItem::m_firstClearReward);
    f.method("onSelect", &UIChapterScrollItem::onSelect);
    f.method("onReceiveFirstClearReward", &UIChapterScrollItem::onReceiveFirstClearReward);
}

void UIChapterScrollItem::initialize(UIScrollView& scrollView, const BaseData& baseData, int itemIndex) {
    UIScrollItem::initialize(scrollView, baseData, itemIndex);
    const Data& data = baseData.as<Data>();
    // Stored before the request, because the steps in its callback read the id from the member.
    m_stageId = data.stageId;
    const Req_GetStageProgress request{.stageId = m_stageId};
    GameLocalDataHelper::getInstance()->request(request, [&](const Res_GetStageProgress& res) {
        if (!res.isSuccess())
            return;
        initMap(*data.stageStatus, res.stageProgress->lastClearDifficulty());
        initFirstReward(*data.stageStatus, *res.stageProgress);
        // An item starts without a highlight; the list sets it through selectStage once its items
        // have been added.
        select(false);
    });
}

void UIChapterScrollItem::onSelect() {
    // Stages beyond the last open one ignore the press; initMap decides which those are.
    if (m_isOpen)
        sendMessage(eUIMessage::SelectWorldMapStage, m_stageId);
}

void UIChapterScrollItem::onReceiveFirstClearReward() {
    // The button stays usable after the reward is taken, so this check is what stops a second
    // request.
    if (!isReceivedFirstClearReward())
        requestFirstStageClearReward();
}

void UIChapterScrollItem::initMap(const LocalStageStatus& stageStatus, eStageDifficulty lastClearDifficulty) {
    const auto row = rowOf<StageRow>(m_stageId);
    m_map.icon->sprite = GameResourceHelper::getInstance()->getSprite(row->spriteId());
    m_map.number->text = std::to_string(row->stageNumber());
    // The clear mark needs the Hard difficulty. Lower ones show only in the difficulty marks.
    m_map.clear->setActive(lastClearDifficulty == eStageDifficulty::Hard);
    m_map.lastPoint->setActive(m_stageId == stageStatus.lastOpenStageId());
    // Ids are taken to rise in playing order: with 12 as the last open stage, 12 is open and 13 is
    // greyed.
    m_isOpen = m_stageId <= stageStatus.lastOpenStageId();
    if (!m_isOpen)
        setDisableMap();
    initDifficulties(lastClearDifficulty);
}

void UIChapterScrollItem::setDisableMap() {
    m_map.icon->grey = 1;
    m_map.icon->color = {0.5f, 0.5f, 0.5f, 1};
}

// The difficulty's number serves as the count of marks to fill. At 2, the marks at 0 and 1 get
// their cleared sprites and the one at 2 gets the plain background. There are three cleared
// sprites, and at() throws if a fourth is asked for.
void UIChapterScrollItem::initDifficulties(eStageDifficulty lastClearDifficulty) {
    constexpr std::array cleared{eResource::ChapterSuccess_Easy, eResource::ChapterSuccess_Normal,
                                 eResource::ChapterSuccess_Hard};
    for (int i = 0; i < std::ssize(m_map.difficulties); ++i)
        m_map.difficulties[i]->sprite = GameResourceHelper::getInstance()->getSprite(
            i < toInt(lastClearDifficulty) ? cleared.at(i) : eResource::ChapterSuccessBg);
}

void UIChapterScrollItem::initFirstReward(const LocalStageStatus& stageStatus,
                                          const LocalStageProgress& stageProgress) {
    m_firstClearReward.icon->sprite = GameResourceHelper::getInstance()->getSprite(eCurrency::Gem);
    m_firstClearReward.count->text = StringHelper::toX(rowOf<StageRow>(m_stageId)->rewardGemFirstClear());
    // One result drives both lines below: an uncleared stage has its button off and is never shown
    // as received, whatever its progress says.
    const bool isClear = stageStatus.isClear(m_stageId, stageProgress.lastClearDifficulty());
    m_firstClearReward.button->setInteractable(isClear);
    setReceivedFirstReward(isClear && stageProgress.isReceivedFirstClearReward());
}

// Also called after a claim. The icon is greyed only for a received reward; false just hides the
// mark.
void UIChapterScrollItem::setReceivedFirstReward(bool isReceived) {
    m_firstClearReward.received->setActive(isReceived);
    if (isReceived)
        showAsTaken(*m_firstClearReward.icon);
}

void UIChapterScrollItem::requestFirstStageClearReward() {
    const Req_ReceiveFirstStageClearReward request{.stageId = m_stageId};
    GameLocalDataHelper::getInstance()->request(request, [this](const Res_ReceiveFirstStageClearReward& res) {
        if (!res.isSuccess())
            return;
        // The mark is set from the answer, so a failed claim leaves the reward as it was.
        setReceivedFirstReward(true);
        // The reward's icon is given as the place the gems come from.
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.gem, &m_firstClearReward.icon->object());
        // One reward fewer is waiting now, so the badge has to be worked out again.
        GameUINotificationHelper::getInstance()->refresh(eNotification::StageFirstClearReward);
    });
}

} // namespace Game
