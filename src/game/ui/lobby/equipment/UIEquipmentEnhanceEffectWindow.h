#pragma once

#include "engine/ui/Label.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "game/ui/lobby/equipment/EquipmentTile.h"

namespace Game {

struct UIEquipmentEnhanceEffectWindowData : UIGameWindowData {
    LocalItemPtr gold;
    LocalItemPtr fragment;
    LocalItemPtr equipment;
    // Before the enhancement.
    eGrade currentGrade = eGrade::None;
};

// Reveals an enhancement that is already saved. The other screens hear of it at the hammer's blow, or when this closes.
class UIEquipmentEnhanceEffectWindow : public UIGameWindow {
public:
    NESTED_ENUM(eStatus, Ready, Complete);

    static void describe(Fields<UIEquipmentEnhanceEffectWindow>& f);

    void initialize(const UIWidgetData& data) override;
    using UIGameWindow::onClose;
    void onClose() override;
    void onClick();

private:
    void setReady(eGrade grade);
    Routine coRun();
    void sendUpdates() const;
    void setComplete();

    Ref<EquipmentTile> m_tile;
    Ref<Label> m_text01;
    Ref<Label> m_text02;
    Ref<Object> m_effect;
    eStatus m_status = eStatus::Ready;
    LocalItemPtr m_gold;
    LocalItemPtr m_fragment;
    LocalItemPtr m_equipment;
};

} // namespace Game
