/*
 * Shows the chances of an equipment draw, by grade and by single piece. Pieces are grouped under
 * their base grade with the weight they have for the chosen draw type, and each grade's share of
 * the total weight becomes its percentage. The rows in m_grades fix which grades are shown and in
 * what order.
 */
#include "game/ui/lobby/shop/UIEquipmentDrawProbabilityWindow.h"

#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"

namespace Game {

REGISTER_COMPONENT(UIEquipmentDrawProbabilityWindow);

void UIEquipmentDrawProbabilityWindow::Grade::describe(Fields<Grade>& f) {
    f("grade", &Grade::grade)("name", &Grade::name)("totalCount", &Grade::totalCount);
    f("probabilityByGrade", &Grade::probabilityByGrade)("probabilityByEquipment", &Grade::probabilityByEquipment);
}

int UIEquipmentDrawProbabilityWindow::GradeByEquipment::getTotalWeight() const {
    int total = 0;
    for (const Equipment& equipment : equipments)
        total += equipment.weight;
    return total;
}

void UIEquipmentDrawProbabilityWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    setGradeDatas(getGradeByEquipments(data.as<UIEquipmentDrawProbabilityWindowData>().drawType));
}

auto UIEquipmentDrawProbabilityWindow::getGradeByEquipments(eEquipmentItemDrawType drawType) -> GradeByEquipments {
    GradeByEquipments grades;
    // A piece whose weight is 0 for this draw type is still listed, so it counts among its grade's
    // pieces.
    for (const auto& row : tableOf<EquipmentWeightTable>().toList()) {
        const eGrade grade = tableOf<EquipmentGradeTable>().getBaseGrade(row->id());
        grades[grade].equipments.push_back({row->id(), row->getWeight(drawType)});
    }
    return grades;
}

void UIEquipmentDrawProbabilityWindow::setGradeDatas(const GradeByEquipments& grades) const {
    int totalWeight = 0;
    for (const auto& [grade, pieces] : grades)
        totalWeight += pieces.getTotalWeight();
    // Without any weight there is nothing to divide by, so the rows keep their texts.
    if (totalWeight == 0)
        return;

    // Sums the whole percentages already shown. Three grades of equal weight come to 33.33 each:
    // the first two show 33%, and the last gets 100 - 66 = 34%. The multiplication by 100 is done
    // in int, so a grade's weight must stay below about 21 million.
    int shownPercent = 0;
    for (const Grade& row : m_grades) {
        const auto found = grades.find(row.grade);
        // A row whose grade has no pieces is left untouched and adds nothing to the sum.
        if (found == grades.end())
            continue;
        // The last row takes what cutting off the others' fractions has left over.
        const float percent = &row == &m_grades.back() ? static_cast<float>(100 - shownPercent)
                                                       : static_cast<float>(found->second.getTotalWeight() * 100) /
                                                             static_cast<float>(totalWeight);
        shownPercent += static_cast<int>(percent);
        const int count = static_cast<int>(found->second.equipments.size());
        // Uses the percentage before its fraction is cut off: 33.33 over 4 pieces gives 8.33%
        // each, not 8.25%. The last row divides its whole remainder instead.
        const double piecePercent = percent / static_cast<float>(count);
        row.name->text = StringHelper::get(row.grade);
        row.totalCount->text = StringHelper::get("total_grade_item_count", count);
        row.probabilityByGrade->text = formatText("{0}%", static_cast<int>(percent));
        row.probabilityByEquipment->text =
            formatText("{0:0.00}%", static_cast<float>(std::nearbyint(piecePercent * 1000) / 1000));
    }
}

} // namespace Game
