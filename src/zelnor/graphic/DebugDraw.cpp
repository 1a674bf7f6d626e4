/*
 * Registers the marker components and describes the combined one, whose parts are listed as whole
 * fields.
 */
#include "zelnor/graphic/DebugDraw.h"

namespace Zelnor {

REGISTER_COMPONENT(DebugDrawGizmo);
REGISTER_COMPONENT(DebugDrawCircle);
REGISTER_COMPONENT(DebugDrawCollider);
REGISTER_COMPONENT(DebugDrawDirection);
REGISTER_COMPONENT(DebugDrawForward);
REGISTER_COMPONENT(DebugDrawLabel);
REGISTER_COMPONENT(DebugDrawGizmoCombo);

// Each part is a struct with a describe of its own, so a setting added to a part is listed there
// and not here.
void DebugDrawGizmoCombo::describe(Fields<DebugDrawGizmoCombo>& f) {
    using Combo = DebugDrawGizmoCombo;
    f("m_isHideWhenPlay", &Combo::m_isHideWhenPlay)("m_label", &Combo::m_label)("m_boxCollider", &Combo::m_boxCollider);
    f("m_forward", &Combo::m_forward)("m_cube", &Combo::m_cube)("m_sphere", &Combo::m_sphere);
    f("m_circle", &Combo::m_circle)("m_oldColor", &Combo::m_oldColor);
}

} // namespace Zelnor
