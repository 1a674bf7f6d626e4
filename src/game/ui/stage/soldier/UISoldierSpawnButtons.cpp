/*
 * Fills a row with one soldier button for each line-up position and keeps those buttons in step
 * with the stage. create() asks for the stage data, and the answer builds the buttons into
 * m_sapwnButtons, which the handlers for energy, pause and chosen cards then loop over. Nothing
 * empties that list, so a second create() would add a second set.
 */
#include "game/ui/stage/soldier/UISoldierSpawnButtons.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/BattlePackets.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/ui/stage/soldier/UISoldierSpawnButton.h"
#include "game/world/StageHelper.h"

namespace Game {

REGISTER_COMPONENT(UISoldierSpawnButtons);

void UISoldierSpawnButtons::onCreated() {
    registMessage(eUIMessage::RefreshEnergy, &UISoldierSpawnButtons::onRefreshEnergy);
    registMessage(eUIMessage::SetStagePause, &UISoldierSpawnButtons::onSetStagePause);
    registMessage(eUIMessage::CompleteSelectCard, &UISoldierSpawnButtons::onCompleteSelectCard);
}

void UISoldierSpawnButtons::create() {
    // Without a soldier entrance no button is made: the messages registered in onCreated() are
    // dropped and the object is hidden.
    if (StageHelper::instance().isEntranceObject(eStageEntranceObject::Soldier)) {
        GameLocalDataHelper::getInstance()->request(Req_GetStage{}, [this](const Res_GetStage& res) {
            if (res.isSuccess())
                createSoldierSpawnButtons(*res.stage, *res.soldiers);
        });
    } else {
        unregistMessages();
        object().setActive(false);
    }
    // Comes after the request so that showStats(false) inside it can reach the buttons the answer
    // has made.
    initStatToggleButton();
}

void UISoldierSpawnButtons::createSoldierSpawnButtons(const LocalStage& stage,
                                                      const LocalMembers<LocalSoldier>& soldiers) {
    const bool isMirrored = chosenStageLayout() == eStageLayout::B;
    // Layout B runs the positions backwards: with a count of 4, the buttons are made for 3, 2, 1,
    // 0 and sit in the list in that order.
    for (int i = 0; i < Define::MAX_ORGANIZE_COUNT; ++i)
        createSoldierSpawnButton(stage, soldiers, isMirrored ? Define::MAX_ORGANIZE_COUNT - 1 - i : i);
}

void UISoldierSpawnButtons::createSoldierSpawnButton(const LocalStage& stage,
                                                     const LocalMembers<LocalSoldier>& soldiers, int index) {
    const auto button = loadWidget<UISoldierSpawnButton>(eResource::UISoldierSpawnButton, object());
    m_sapwnButtons.push_back(button);
    int id = stage.getSoldierId(index);
    const auto owned = id > 0 ? soldiers.findMember(id) : nullptr;
    // A soldier the player does not own is treated like an empty position, id 0 and level 0, so
    // the row keeps its full number of buttons.
    if (id > 0 && !owned) {
        Logx::error("Soldier {0} of the line-up is not owned", id);
        id = 0;
    }
    button->initialize(id, owned ? owned->level() : 0, stage.energy()->count(), index, stage.cardIds());
}

void UISoldierSpawnButtons::initStatToggleButton() {
    m_statToggleButton->initialize(boundTo(this, [this](int) { onClickStatToggle(); }));
    showStats(false);
}

void UISoldierSpawnButtons::showStats(bool isShow) {
    m_statToggleButton->setOn(isShow);
    for (const auto& button : m_sapwnButtons)
        button->showStats(isShow);
}

void UISoldierSpawnButtons::calcEnableSpawnCount(std::int64_t energy) {
    for (const auto& button : m_sapwnButtons)
        button->calcEnableSpawnCount(energy);
}

void UISoldierSpawnButtons::onSetStagePause(bool isPause) {
    if (isPause) {
        for (const auto& button : m_sapwnButtons)
            button->setInteractable(false);
    } else {
        // Resuming does not simply switch the buttons back on; each is given the energy held at
        // that moment instead.
        GameLocalDataHelper::getInstance()->requestGetCurrency(
            eCurrency::Energy, [this](std::int64_t energy) { calcEnableSpawnCount(energy); });
    }
}

void UISoldierSpawnButtons::onCompleteSelectCard() {
    // The buttons got their card list when they were made, so a new choice has to be fetched and
    // handed to them again.
    GameLocalDataHelper::getInstance()->request(Req_GetStage{}, [this](const Res_GetStage& res) {
        if (res.isSuccess())
            for (const auto& button : m_sapwnButtons)
                button->setStats(res.stage->cardIds());
    });
}

} // namespace Game
