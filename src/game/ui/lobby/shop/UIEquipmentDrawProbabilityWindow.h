/*
 * Declares the window opened for one kind of equipment draw to show how likely its results are.
 * Its data carries the draw kind; from that kind a static helper produces piece ids and weights
 * grouped by grade, and a second step takes those groups for display beside the labels kept for
 * each grade.
 */
#pragma once

#include "engine/ui/Label.h"
#include "game/common/ItemEnums.h"
#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

struct UIEquipmentDrawProbabilityWindowData : UIGameWindowData {
    eEquipmentItemDrawType drawType = eEquipmentItemDrawType::Normal;
};

// The chance of each grade in one kind of draw, and of each piece of that grade.
class UIEquipmentDrawProbabilityWindow : public UIGameWindow {
public:
    struct Grade {
        static void describe(Fields<Grade>& f);

        eGrade grade = eGrade::None;
        Ref<Label> name;
        Ref<Label> totalCount;
        Ref<Label> probabilityByGrade;
        Ref<Label> probabilityByEquipment;
    };

    static void describe(Fields<UIEquipmentDrawProbabilityWindow>& f) {
        f("m_grades", &UIEquipmentDrawProbabilityWindow::m_grades);
    }

    void initialize(const UIWidgetData& data) override;

private:
    struct GradeByEquipment {
        struct Equipment {
            int id;
            int weight;
        };

        int getTotalWeight() const;

        std::vector<Equipment> equipments;
    };
    using GradeByEquipments = std::map<eGrade, GradeByEquipment>;

    // Static, so it works from the draw kind without reading the window's state. The result is
    // ordered by eGrade and holds at most one group for a grade.
    static GradeByEquipments getGradeByEquipments(eEquipmentItemDrawType drawType);
    void setGradeDatas(const GradeByEquipments& grades) const;

    std::vector<Grade> m_grades;
};

} // namespace Game
