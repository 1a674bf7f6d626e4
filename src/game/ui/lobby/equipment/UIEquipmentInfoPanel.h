#pragma once

#include "engine/animation/Animator.h"
#include "game/ui/common/widget/UIItem.h"

namespace Game {

// A pop-up with the name and the description of a piece. It goes at the next touch anywhere.
class UIEquipmentInfoPanel : public Component {
public:
    NESTED_ENUM(eMotion, Open = 1, Close);

    static void describe(Fields<UIEquipmentInfoPanel>& f);

    // The position is in the world.
    void initialize(int itemId, std::int64_t itemCount, Vec3 position);
    void onFrame() override;
    void setMotion(eMotion motion) { object().get<Animator>()->setMotion(toInt(motion)); }
    void onAnimationCloseEndEvent() { object().destroy(); }

private:
    void keepInsideParent();

    Ref<UIItem> m_item;
    Ref<Label> m_name;
    Ref<Label> m_desc;
    bool m_isOpened = false;
};

} // namespace Game
