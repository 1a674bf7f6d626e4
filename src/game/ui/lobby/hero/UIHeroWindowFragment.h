/*
 * Declares the fragment panel, whose counters and tooltip are set up through the described fields.
 * The counters are a list keyed by grade, so their number and order are a matter of configuration
 * and not of code.
 */
#pragma once

#include "engine/ui/Image.h"
#include "game/common/ItemEnums.h"
#include "game/ui/common/widget/UIToolTip.h"
#include "zelnor/store/LocalItem.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

// How many fragments of each grade the player owns.
class UIHeroWindowFragment : public UIComponent {
public:
    struct Count {
        static void describe(Fields<Count>& f) {
            f("grade", &Count::grade)("icon", &Count::icon)("value", &Count::value);
        }

        // Selects the item row in setCount and the counter to change in onUpdateItem.
        eGrade grade = eGrade::None;
        Ref<Image> icon;
        Ref<Label> value;
    };
    struct ToolTip {
        static void describe(Fields<ToolTip>& f) {
            f("parent", &ToolTip::parent)("textId", &ToolTip::textId)("anchor", &ToolTip::anchor);
        }

        Ref<Object> parent;
        // Id of the text, which is looked up each time the tooltip opens.
        int textId = 0;
        UIToolTip::eArrowAnchor anchor{};
    };

    static void describe(Fields<UIHeroWindowFragment>& f);

    void onCreated() override;
    void initialize();
    void onInfo() { loadToolTip(); }

private:
    void onUpdateItem(const LocalItemPtr& item);
    void loadToolTip() const;

    std::vector<Count> m_counts;
    ToolTip m_toolTip;
};

} // namespace Game
