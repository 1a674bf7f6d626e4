/*
 * Draws a piece of equipment from its table row and a grade: the id picks the icon, the grade
 * picks the frame and the letter.
 */
#include "game/ui/lobby/equipment/EquipmentTile.h"

#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"

namespace Game {

REGISTER_COMPONENT(EquipmentTile);

std::string equipmentName(int equipmentId) {
    return StringHelper::get(rowOf<ItemRow>(equipmentId)->nameId());
}

void EquipmentTile::describe(Fields<EquipmentTile>& f) {
    f("m_itemBg", &EquipmentTile::m_itemBg)("m_itemIcon", &EquipmentTile::m_itemIcon);
    f("m_itemGrade", &EquipmentTile::m_itemGrade)("m_content", &EquipmentTile::m_content);
}

void EquipmentTile::show(int equipmentId, eGrade grade) {
    const auto resources = GameResourceHelper::getInstance();
    m_itemBg->sprite = resources->getGradeBg(grade);
    m_itemIcon->sprite = resources->getSprite(rowOf<ItemRow>(equipmentId)->spriteId());
    m_itemGrade->sprite = resources->getGradeAlphabet(grade);
    m_content->setActive(true);
}

// The icon and the letter keep their old sprites while hidden; show replaces both before it turns
// m_content on again, so a reused tile never displays the previous piece.
void EquipmentTile::setEmpty() {
    m_itemBg->sprite = GameResourceHelper::getInstance()->getSprite(eResource::ItemBg_Empty);
    m_content->setActive(false);
}

} // namespace Game
