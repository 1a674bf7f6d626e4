#pragma once

#include "game/common/EntityEnums.h"
#include "game/ui/common/widget/UIToolTip.h"
#include "game/ui/common/window/UIGamePanel.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

struct AddItemResults;
class Castle;
class Tower;
class UIGameToastMsg;
class UISoldOut;
struct UIOrderConfirmWindowData;

// The game's UI manager. It opens windows and panels by resource id, each under the name of that id.
class GameUIHelper : public UIHelper {
public:
    using eInactiveCurrent = UIWindowData::eInactiveCurrent;

    static Ref<GameUIHelper> getInstance() { return UIHelper::getInstance<GameUIHelper>(); }

    // A record for openGameWindow, to which the caller adds what the window shows.
    template <class Data = UIGameWindowData>
    static std::shared_ptr<Data> makeWindowData(eResource resourceId, IntKey layer = eUILayer::Medium,
                                                eInactiveCurrent inactiveCurrent = eInactiveCurrent::Immediately) {
        auto data = std::make_shared<Data>();
        data->resourceId = resourceId;
        data->layer = layer;
        data->inactiveCurrent = inactiveCurrent;
        return data;
    }

    void Dispose() override;
    std::string messageIdToStr(int messageId) const override { return enumName(static_cast<eUIMessage>(messageId)); }

    // Null, with nothing opened, when that window is the current one.
    template <class T = UIGameWindow>
    Ref<T> openGameWindow(const std::shared_ptr<UIGameWindowData>& data) {
        if (isCurrentWindow(enumName(data->resourceId)))
            return {};
        nameAfter(data->resourceId, *data);
        return openWindow<T>(data);
    }
    template <class T = UIGameWindow>
    Ref<T> openGameWindow(eResource resourceId, IntKey layer) {
        return openGameWindow<T>(makeWindowData(resourceId, layer));
    }
    template <class T = UIGamePanel>
    Ref<T> openGamePanel(const std::shared_ptr<UIGamePanelData>& data) {
        nameAfter(data->resourceId, *data);
        return openPanel<T>(data);
    }

    Ref<UIMsgBox> openOkCancelMsgBox(std::string title, std::string body, eResource resourceId, UICallback okCallback,
                                     UICallback cancelCallback = {});
    Ref<UIMsgBox> openOkCancelMsgBox(std::string title, std::string body, UICallback okCallback,
                                     UICallback cancelCallback = {});
    Ref<UIMsgBox> openCenterMsgBox(std::string title, std::string body, eResource resourceId,
                                   UICallback centerCallback = {});
    Ref<UIMsgBox> openCenterMsgBox(std::string title, std::string body, UICallback centerCallback = {});
    Ref<UIMsgBox> openErrorMsgBox(std::string_view bodyCode, UICallback centerCallback = {});
    // Only for an item that is equipment.
    void openEquipmentInfoPanel(int itemId, std::int64_t itemCount, Ref<Object> positionObject);
    void openEntityOrganizeWindow(eEntity entityType, eResource resourceId, int presetIndex, int selectId);

    void openSelectCardWindow(Ref<Object> parent);
    void openDeployTowerWindow(int mapPointId);
    void openUpgradeTowerPanel(const Tower& tower, Ref<Object> syncObject);
    void openUpgradeCastlePanel(const Castle& castle, Ref<Object> castleObject);

    // Takes the place of the toast that is shown.
    void createToastMsg(std::string_view code);

    void openOrderConfimWindow(const std::shared_ptr<UIOrderConfirmWindowData>& data);
    // The callback runs when the window has closed.
    void openOrderCompletedWindow(int itemId, int itemCount, UICallback callback = {});
    void openTreasureBagResultWindow(const AddItemResults& addItemResults);
    void openRestartWindow(bool isLoadTable);
    void openHeroWindow();
    void openAccountWindow();
    void openOrganizeWindow(eEntity showOrganizeEntityType);
    void openShopWindow(eShop shop, eInactiveCurrent inactiveCurrent);

    Ref<UISoldOut> loadSoldOut(Ref<Object> parent, bool isPlaySoldOutMotion);
    Ref<UIToolTip> loadToolTip(Ref<Object> parent, const UIToolTip::Data& data);
    // Null without a parent, and for a step that has no text.
    Ref<UIToolTip> loadTutorialToolTip(Ref<Object> parent, int tutorialStepId, UIToolTip::eArrowAnchor anchor);

    // Moves it to the first canvas, over that point of the world.
    void worldToCanvasPosition(Ref<Object> uiObject, Vec3 worldPosition);

private:
    static void nameAfter(eResource resourceId, UIWidgetData& data);

    Ref<UIGameToastMsg> m_toastMsg;
};

} // namespace Game
