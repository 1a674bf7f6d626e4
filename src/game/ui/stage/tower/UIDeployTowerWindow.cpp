/*
 * Opens the tower choice for a site and fills its list. The site's id travels from
 * openDeployTowerWindow() through the window data and the scroll view's Data into each item, which
 * needs it to place the tower. The stage stays paused from initialize() to Dispose().
 */
#include "game/ui/stage/tower/UIDeployTowerWindow.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalTower.h"
#include "game/server/packet/TowerPackets.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/stage/tower/UIDeployTowerScrollItem.h"

namespace Game {

REGISTER_COMPONENT(UIDeployTowerScrollView);
REGISTER_COMPONENT(UIDeployTowerWindow);

constexpr int lineUpSlotCount = 4;

void GameUIHelper::openDeployTowerWindow(int mapPointId) {
    const auto data = makeWindowData<UIDeployTowerWindowData>(eResource::UIDeployTowerWindow);
    data->mapPointId = mapPointId;
    openGameWindow(data);
}

void UIDeployTowerScrollView::requestGetTowers(int mapPointId) {
    // mapPointId is captured by reference, so this relies on the answer coming before the method
    // returns.
    GameLocalDataHelper::getInstance()->request(Req_GetStageTowers{}, [&](const Res_GetStageTowers& res) {
        if (res.isSuccess())
            initItems(mapPointId, *res.towers);
    });
}

void UIDeployTowerScrollView::initItems(int mapPointId, const LocalTowers& towers) {
    for (int slot = 0; slot < lineUpSlotCount; ++slot) {
        UIDeployTowerScrollItem::Data item;
        item.mapPointId = mapPointId;
        // A position without a tower still gets an item, with id 0, so the list keeps its four
        // slots.
        if (!towers.tryGetOwnId(slot, item.id))
            item.id = 0;
        addItem(item);
    }
}

void UIDeployTowerWindow::Dispose() {
    // Undoes the pause made in initialize(); without it the stage would stay halted after the
    // window has gone.
    setStagePause(false);
    UIGameWindow::Dispose();
}

void UIDeployTowerWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    initScrollView(data.as<UIDeployTowerWindowData>().mapPointId);
    setStagePause(true);
}

void UIDeployTowerWindow::initScrollView(int mapPointId) {
    UIDeployTowerScrollView::Data site;
    site.mapPointId = mapPointId;
    m_scrollView->initialize(site);
}

} // namespace Game
