/*
 * Fills the hero selection window with cards and closes it once a hero is selected. The window
 * starts its scroll view, which requests the owned heroes and adds a card for each id in the hero
 * table.
 */
#include "game/ui/lobby/hero/UISelectHeroWindow.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/UnitPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/ui/lobby/hero/UISelectHeroScrollItem.h"

namespace Game {

REGISTER_COMPONENT(UISelectHeroScrollView);
REGISTER_COMPONENT(UISelectHeroWindow);

void UISelectHeroScrollView::requestGetHeros() {
    GameLocalDataHelper::getInstance()->request(Req_GetHeros{}, [this](const Res_GetHeros& res) {
        if (res.isSuccess())
            initItems(*res.heros, res.lastClearStageId, res.selectHeroId);
    });
}

void UISelectHeroScrollView::initItems(const LocalHeros& heros, int lastClearStageId, int selectHeroId) {
    UISelectHeroScrollItem::Data data;
    data.lastClearStageId = lastClearStageId;
    data.selectHeroId = selectHeroId;
    // The order comes from the table and not from what the player owns.
    for (const int heroId : tableOf<HeroTable>().getSortIds()) {
        data.heroId = heroId;
        // Null for a hero the player lacks, which the card reads as not owned.
        data.hero = heros.findMember(heroId);
        addItem(data);
    }
}

void UISelectHeroWindow::onCreated() {
    // The message follows a successful selection only, so a failed one leaves the window open.
    registMessage(eUIMessage::SelectHero, &UISelectHeroWindow::selectHeroCallback);
}

void UISelectHeroWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    m_scrollView->initialize({});
}

void UISelectHeroWindow::Dispose() {
    m_scrollView->Dispose();
    UIGameWindow::Dispose();
}

} // namespace Game
