#pragma once

#include "game/ui/common/window/UIGameWindow.h"
#include "game/ui/lobby/equipment/UIEquipmentInfo.h"

namespace Game {

struct UIExchangeEquipmentWindowData : UIGameWindowData {
    int heroId = 0;
    int currentEquipmentId = 0;
    int exchangeEquipmentId = 0;
};

// Compares the piece in a slot with the one that is to take its place, and makes the exchange.
class UIExchangeEquipmentWindow : public UIGameWindow {
public:
    static void describe(Fields<UIExchangeEquipmentWindow>& f);

    void initialize(const UIWidgetData& data) override;
    void onSelect() { requestExchangeEquipment(); }

private:
    static void setEquipment(int equipmentId, UIEquipmentInfo& info);
    void requestExchangeEquipment();

    Ref<UIEquipmentInfo> m_currentEquipment;
    Ref<UIEquipmentInfo> m_exchangeEquipment;
    int m_heroId = 0;
    int m_currentEquipmentId = 0;
    int m_exchangeEquipmentId = 0;
};

} // namespace Game
