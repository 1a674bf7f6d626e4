/*
 * Runs the draw tab, where an entry shows one kind of equipment draw with buttons for one and ten
 * draws. The tab initializes its entries; a premium entry requests the number of draws made and
 * shows how many remain until the guaranteed legendary, while other entries show a fixed
 * description. Later counts arrive as a message. The probability button and a finished draw open
 * their own windows, which are given the entry's draw type.
 */
#include "game/ui/lobby/shop/UIShopDraw.h"

#include "game/common/ResourceIds.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/ShopPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/system/SettingTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/shop/UIEquipmentDrawEventWindow.h"
#include "game/ui/lobby/shop/UIEquipmentDrawProbabilityWindow.h"
#include "zelnor/ui/core/UICanvasGroup.h"
#include "zelnor/ui/window/UIWindow.h"

namespace Game {

REGISTER_COMPONENT(UIShopDraw);
REGISTER_COMPONENT(UIShopDrawType);

void UIShopDraw::initialize() {
    for (const Ref<UIShopDrawType>& drawType : m_drawTypes)
        drawType->initialize();
}

void UIShopDrawType::describe(Fields<UIShopDrawType>& f) {
    using Self = UIShopDrawType;
    f("m_drawType", &Self::m_drawType)("m_desc", &Self::m_desc);
    f("m_remainDrawToLegendary", &Self::m_remainDrawToLegendary);
    f("m_oneDrawButton", &Self::m_oneDrawButton)("m_tenDrawButton", &Self::m_tenDrawButton);
    f.method("onProbability", &Self::onProbability);
}

// Registered whatever the entry's kind is; the callback decides whether the entry reacts.
void UIShopDrawType::onCreated() {
    registMessage(eUIMessage::SetRemainDrawToLegendary, &UIShopDrawType::setRemaindrawToLegendaryCallback);
}

void UIShopDrawType::initialize() {
    // Any kind other than Premium gets the normal text.
    if (m_drawType == eEquipmentItemDrawType::Premium)
        setPremium();
    else
        setNormal();
    initDrawButtons();
}

// The description and the remaining count both read this setting, so they rest on the same number.
int UIShopDrawType::getDrawNumberUntilLegenary() {
    return GameTableHelper::instance().getShopSettingIntValue(ShopSettingRow::eType::DrawNumberUntilLegendary);
}

void UIShopDrawType::setNormal() {
    m_desc->text = StringHelper::get("get_below_legendary");
}

void UIShopDrawType::setPremium() {
    m_desc->text = StringHelper::get("guaranteed_legendary_equipment", getDrawNumberUntilLegenary());
    setRemainDrawToLegendary();
}

// Both buttons share one callback. It receives the draw count along with the results, so it can
// tell one draw from ten without knowing which button was pressed.
void UIShopDrawType::initDrawButtons() {
    const auto onDrawn = boundTo(this, &UIShopDrawType::openEquipmentDrawEventWindow);
    m_oneDrawButton->initialize(m_drawType, eEquipmentItemDrawCount::One, onDrawn);
    m_tenDrawButton->initialize(m_drawType, eEquipmentItemDrawCount::Ten, onDrawn);
}

// Requests the shop data and passes on its premium draw count. The text stays as it was until the
// answer arrives.
void UIShopDrawType::setRemainDrawToLegendary() {
    GameLocalDataHelper::getInstance()->requestGetShop(
        [this](const Res_GetShop& res) { setRemainDrawToLegendary(res.drawShop->premiumDrawCount()); });
}

// If the setting were 50, a count of 12 would show 38 remaining. The lower bound keeps the text at
// 0 when the count passes the setting, as with 53.
void UIShopDrawType::setRemainDrawToLegendary(int curDrawCount) {
    m_remainDrawToLegendary->text =
        StringHelper::get("remain_draw_to_legendary", std::max(0, getDrawNumberUntilLegenary() - curDrawCount));
}

// The count concerns premium draws, so entries of another kind ignore the message.
void UIShopDrawType::setRemaindrawToLegendaryCallback(int curDrawCount) {
    if (m_drawType == eEquipmentItemDrawType::Premium)
        setRemainDrawToLegendary(curDrawCount);
}

void UIShopDrawType::openEquipmentDrawProbabilityWindow() const {
    const auto data = GameUIHelper::makeWindowData<UIEquipmentDrawProbabilityWindowData>(
        eResource::UIEquipmentDrawProbabilityWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None);
    // Has to be set before the window opens; the data defaults to Normal, which would show the
    // wrong chances for a premium entry.
    data->drawType = m_drawType;
    GameUIHelper::getInstance()->openGameWindow(data);
}

void UIShopDrawType::openEquipmentDrawEventWindow(const EquipmentDrawResults& results,
                                                  eEquipmentItemDrawCount drawCount) const {
    const auto data = GameUIHelper::makeWindowData<UIEquipmentDrawEventWindowData>(
        eResource::UIEquipmentDrawEventWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None);
    // The results are already settled when this is called, so they are handed over together with
    // the type and count they belong to.
    data->results = results;
    data->drawType = m_drawType;
    data->drawCount = drawCount;
    GameUIHelper::getInstance()->openGameWindow(data);
}

} // namespace Game
