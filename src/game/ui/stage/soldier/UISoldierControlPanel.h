#pragma once

#include "engine/animation/Animator.h"
#include "engine/picking/Collider.h"
#include "engine/ui/Image.h"

namespace Game {

using namespace Engine;

// A fold-out panel on which one kind of soldier is chosen, until the next tap on the field. No screen shows it.
class UISoldierControlPanel : public Component {
public:
    NESTED_ENUM(eMotion, Open = 1, Close);

    // The pixels from which a press is a drag.
    struct DragSensitivity {
        static void describe(Fields<DragSensitivity>& f) {
            f("mouse", &DragSensitivity::mouse)("toutch", &DragSensitivity::toutch);
        }

        Vec2 mouse{5, 5};
        Vec2 toutch{5, 5};
    };

    struct SoldierButton {
        static void describe(Fields<SoldierButton>& f) {
            f("rootObject", &SoldierButton::rootObject)("icon", &SoldierButton::icon)("select", &SoldierButton::select);
        }

        Ref<Object> rootObject;
        Ref<Image> icon;
        Ref<Object> select;
        int id = 0;
    };

    static void describe(Fields<UISoldierControlPanel>& f);

    void initialize();
    void onTab() { setMotion(m_motion == eMotion::Open ? eMotion::Close : eMotion::Open); }
    void onClickSoldier(int index);

    // For its owner to call in every frame.
    void update();
    void updateTouch();
    void updateMouse() { updatePointer(m_dragSensitivities.mouse); }

private:
    void initMotion();
    void initSoldiers();
    void setMoveCollider();
    void setMotion(eMotion motion);
    void updatePointer(Vec2 dragSensitivity);
    bool isDragged(Vec2 position, Vec2 dragSensitivity) const;
    // Answers the point of the field that was tapped.
    Vec3 move() const;
    void releaseSelect();

    Ref<Animator> m_animator;
    DragSensitivity m_dragSensitivities;
    // By sit.
    std::vector<SoldierButton> m_soldiers;
    int m_selectSoldierId = 0;
    Vec3 m_mouseDownPosition{0};
    Ref<Collider> m_moveCollider;
    eMotion m_motion = eMotion::Open;
};

} // namespace Game
