/*
 * Shows the worn piece and its replacement side by side and swaps them on request. The ids from
 * the window's data serve twice: to look up both items for display, and to fill the exchange
 * request. Success is announced by messages.
 */
#include "game/ui/lobby/equipment/UIExchangeEquipmentWindow.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/ItemPackets.h"

namespace Game {

REGISTER_COMPONENT(UIExchangeEquipmentWindow);

void UIExchangeEquipmentWindow::describe(Fields<UIExchangeEquipmentWindow>& f) {
    using Self = UIExchangeEquipmentWindow;
    f("m_currentEquipment", &Self::m_currentEquipment)("m_exchangeEquipment", &Self::m_exchangeEquipment);
    f.method("onSelect", &Self::onSelect);
}

void UIExchangeEquipmentWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    const auto& exchange = data.as<UIExchangeEquipmentWindowData>();
    m_heroId = exchange.heroId;
    m_currentEquipmentId = exchange.currentEquipmentId;
    m_exchangeEquipmentId = exchange.exchangeEquipmentId;
    setEquipment(m_currentEquipmentId, *m_currentEquipment);
    setEquipment(m_exchangeEquipmentId, *m_exchangeEquipment);
}

// The grade comes from the stored item; if there is none, the panel is left as it is. Passing
// false keeps the effects listed even at the highest grade.
void UIExchangeEquipmentWindow::setEquipment(int equipmentId, UIEquipmentInfo& info) {
    GameLocalDataHelper::getInstance()->requestGetItem(equipmentId, [&](const LocalItemPtr& item) {
        if (item)
            info.initialize(equipmentId, gradeOf(*item), false);
    });
}

void UIExchangeEquipmentWindow::requestExchangeEquipment() {
    const Req_ExchangeEquipment req{
        .heroId = m_heroId, .currentEquipmentId = m_currentEquipmentId, .exchangeEquipmentId = m_exchangeEquipmentId};
    GameLocalDataHelper::getInstance()->request(req, [this](const Res_ExchangeEquipment& res) {
        // The window closes on failure too, but then no message is sent and the exchange mode is
        // not ended from here.
        onClose();
        if (!res.isSuccess())
            return;
        sendMessage(eUIMessage::EquipEquipment, res.heroLevel, res.newEquipment, res.slotIndex, res.oldEquipmentId);
        // Ends the mode that UIEquipmentInfoWindow begins with true and a piece's id; 0 stands for
        // no piece.
        sendMessage(eUIMessage::SetExchangeEquipmentStatus, false, 0);
    });
}

} // namespace Game
