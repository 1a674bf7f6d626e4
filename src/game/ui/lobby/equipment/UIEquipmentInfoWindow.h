/*
 * Declares the window for one owned piece, built from two UIEquipmentInfo panels and two actions.
 * The piece and grade in its fields are what both the panels and the requests are based on, so
 * they change together through setInfo.
 */
#pragma once

#include "game/ui/common/currency/UIOutOfCurrencyButton.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "game/ui/lobby/equipment/UIEquipmentInfo.h"
#include "zelnor/ui/button/UIInteractableButton.h"

namespace Game {

struct UIEquipmentInfoWindowData : UIGameWindowData {
    int heroId = 0;
    int equipmentId = 0;
    eGrade grade = eGrade::None;
    // Whether the piece is worn already, which disables the equip button.
    bool isEquip = false;
};

// An owned piece beside its next grade, with the buttons that enhance and equip it.
class UIEquipmentInfoWindow : public UIGameWindow {
public:
    // The two share one place in the flow: setEnhance shows the notice at the highest grade and
    // the button at the others, never both.
    struct Enhance {
        static void describe(Fields<Enhance>& f) { f("maxGrade", &Enhance::maxGrade)("button", &Enhance::button); }

        Ref<Object> maxGrade;
        Ref<UIOutOfCurrencyButton> button;
    };

    static void describe(Fields<UIEquipmentInfoWindow>& f);

    void onCreated() override;
    void initialize(const UIWidgetData& data) override;
    void onEnhance() { openEquipmentEnhanceWindow(); }
    void onEquip();

private:
    void setInfo(int equipmentId, eGrade grade);
    void setEnhance(eGrade grade);
    void setNeedItems();
    void checkAtLeastOneOpen();
    // Refreshes the panels and the price but leaves the hero and the equip button as they were.
    void enhanceEquipmentCallback(const LocalItemPtr& item) { setInfo(item->id(), gradeOf(*item)); }
    void openEquipmentEnhanceWindow() const;
    void requestEquipEquipment() const;

    Ref<UIEquipmentInfo> m_currentEquipment;
    Ref<UIEquipmentInfo> m_nextEquipment;
    Enhance m_enhance;
    Ref<UIInteractableButton> m_equip;
    int m_heroId = 0;
    int m_equipmentId = 0;
    eGrade m_grade = eGrade::None;
};

} // namespace Game
