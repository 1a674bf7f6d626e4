/*
 * Declares the confirmation window for an enhancement. Its caller supplies just the equipment id;
 * the grade is read from the stored item, and the price follows from that grade.
 */
#pragma once

#include "engine/ui/Label.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "game/ui/lobby/equipment/EquipmentTile.h"

namespace Game {

struct UIEquipmentEnhanceWindowData : UIGameWindowData {
    int equipmentId = 0;
};

// Asks before a piece is raised by one grade, and raises it.
class UIEquipmentEnhanceWindow : public UIGameWindow {
public:
    // The cost of one raise: a number of fragments, whose icon depends on the grade, and an amount
    // of gold.
    struct Ingredient {
        static void describe(Fields<Ingredient>& f);

        Ref<Image> fragmentIcon;
        Ref<Label> fragmentValue;
        Ref<Label> goldValue;
    };

    static void describe(Fields<UIEquipmentEnhanceWindow>& f);

    void initialize(const UIWidgetData& data) override;
    void onEnhance() { requestEnhanceEquipment(); }

private:
    void setIngredient(eGrade grade);
    void requestEnhanceEquipment();
    void openEquipmentEnhanceEffectWindow(LocalItemPtr gold, LocalItemPtr fragment, LocalItemPtr equipment) const;

    Ref<EquipmentTile> m_tile;
    Ref<Label> m_description;
    Ingredient m_ingredient;
    int m_equipmentId = 0;
    // None until the item has been fetched; later the grade before the raise.
    eGrade m_currentGrade = eGrade::None;
};

} // namespace Game
