/*
 * Fills one panel with a piece's tile, name and effect text for a given grade, which need not be
 * the grade the player owns.
 */
#include "game/ui/lobby/equipment/UIEquipmentInfo.h"

#include "game/common/GameHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"

namespace Game {

REGISTER_COMPONENT(UIEquipmentInfo);

void UIEquipmentInfo::describe(Fields<UIEquipmentInfo>& f) {
    f("m_tile", &UIEquipmentInfo::m_tile)("m_itemName", &UIEquipmentInfo::m_itemName);
    f("m_description", &UIEquipmentInfo::m_description);
}

void UIEquipmentInfo::initialize(int equipmentId, eGrade grade, bool isCheckMaxGrade) {
    m_tile->show(equipmentId, grade);
    m_itemName->text = equipmentName(equipmentId);
    // Both conditions must hold for the notice. Without the check, the highest grade still gets
    // its effects from the row for this piece and grade.
    m_description->text = isCheckMaxGrade && GameHelper::isMaxGrade(grade)
                              ? StringHelper::get("reached_highest_grade")
                              : tableOf<EquipmentGradeTable>().findRow(equipmentId, grade)->getDescription();
}

} // namespace Game
