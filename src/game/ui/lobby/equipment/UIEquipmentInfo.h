#pragma once

#include "engine/ui/Label.h"
#include "game/ui/lobby/equipment/EquipmentTile.h"

namespace Game {

// A piece at one grade, with its name and what it does.
class UIEquipmentInfo : public Component {
public:
    static void describe(Fields<UIEquipmentInfo>& f);

    // With the check, the highest grade says so instead of listing its effects.
    void initialize(int equipmentId, eGrade grade, bool isCheckMaxGrade);

private:
    Ref<EquipmentTile> m_tile;
    Ref<Label> m_itemName;
    Ref<Label> m_description;
};

} // namespace Game
