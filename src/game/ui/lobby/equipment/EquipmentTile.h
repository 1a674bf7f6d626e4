#pragma once

#include "engine/ui/Image.h"
#include "game/common/ItemEnums.h"
#include "zelnor/store/LocalItem.h"

namespace Game {

using namespace Zelnor;

inline eGrade gradeOf(const LocalItem& item) {
    return static_cast<eGrade>(item.grade());
}

std::string equipmentName(int equipmentId);

// A piece of equipment in the frame of its grade, with that grade's letter.
class EquipmentTile : public Component {
public:
    static void describe(Fields<EquipmentTile>& f);

    void show(int equipmentId, eGrade grade);
    void show(const LocalItem& item) { show(item.id(), gradeOf(item)); }
    void setEmpty();

private:
    Ref<Image> m_itemBg;
    Ref<Image> m_itemIcon;
    Ref<Image> m_itemGrade;
    // Hidden while it is empty.
    Ref<Object> m_content;
};

} // namespace Game
