/*
 * Defines two kinds of marker. The single ones derive from DebugDrawGizmo and add the measures of
 * one shape to its colour and label. DebugDrawGizmoCombo stands apart from them and holds several
 * shapes in one component, each a struct built on BaseGizmo. Every class that adds settings names
 * them in its describe, so a new field needs an entry there as well as its declaration.
 */
#pragma once

#include "engine/scene/Object.h"

// Markers that a developer puts into scenes. They only hold settings, and draw nothing in the game.
namespace Zelnor {

using namespace Engine;

// The settings shared by the single markers. It is shown unless switched off, unlike the parts of
// the combo, which start hidden.
class DebugDrawGizmo : public Component {
public:
    static void describe(Fields<DebugDrawGizmo>& f) {
        f("m_isShow", &DebugDrawGizmo::m_isShow)("m_color", &DebugDrawGizmo::m_color);
        f("m_label", &DebugDrawGizmo::m_label);
    }

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    const std::string& label() const { return m_label; }
    void setLabel(std::string label) { m_label = std::move(label); }

private:
    bool m_isShow = true;
    Color m_color;
    std::string m_label;
};

// Adds only the circle's own measures; colour and label come from the base.
class DebugDrawCircle : public DebugDrawGizmo {
public:
    static void describe(Fields<DebugDrawCircle>& f) {
        f("m_radius", &DebugDrawCircle::m_radius)("m_arcCount", &DebugDrawCircle::m_arcCount);
        f("m_offset", &DebugDrawCircle::m_offset);
    }

    float radius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }

private:
    float m_radius = 1;
    int m_arcCount = 1;
    Vec3 m_offset{0};
};

class DebugDrawCollider : public DebugDrawGizmo {
public:
    static void describe(Fields<DebugDrawCollider>& f) { f("m_selectColor", &DebugDrawCollider::m_selectColor); }

private:
    // Opaque red, kept apart from the base's m_color.
    Color m_selectColor{1, 0, 0, 1};
};

class DebugDrawDirection : public DebugDrawGizmo {
public:
    static void describe(Fields<DebugDrawDirection>& f) {
        f("m_length", &DebugDrawDirection::m_length)("m_dir", &DebugDrawDirection::m_dir);
    }

    Vec3 dir() const { return m_dir; }
    void setDir(Vec3 dir) { m_dir = dir; }

private:
    float m_length = 1;
    // Zero, and so no direction at all, until it is set.
    Vec3 m_dir{0};
};

// Adds nothing to its base, but is a type of its own, so it can be registered and looked up
// separately.
class DebugDrawForward : public DebugDrawDirection {};

class DebugDrawLabel : public DebugDrawGizmo {};

// Derives from Component and not from DebugDrawGizmo, so it has no single colour or label: each
// part brings its own, and code that looks for a DebugDrawGizmo does not find it.
class DebugDrawGizmoCombo : public Component {
public:
    // What the parts have in common. All of them start hidden, so a new combo shows nothing until
    // a part is switched on.
    struct BaseGizmo {
        static void describe(Fields<BaseGizmo>& f) { f("isShow", &BaseGizmo::isShow)("color", &BaseGizmo::color); }

        bool isShow = false;
        Color color;
    };
    struct Label : BaseGizmo {
        static void describe(Fields<Label>& f) {
            f("isShowParentName", &Label::isShowParentName)("label", &Label::label);
            f("oneLetterSpacing", &Label::oneLetterSpacing)("offsetY", &Label::offsetY);
        }

        bool isShowParentName = false;
        std::string label;
        float oneLetterSpacing = 0.1f;
        float offsetY = 0.77f;
    };
    struct BoxCollider : BaseGizmo {
        // The box adds no field to the shared ones, so its list is empty.
        static void describe(Fields<BoxCollider>&) {}
    };
    struct Forward : BaseGizmo {
        static void describe(Fields<Forward>& f) {
            f("arrowSize", &Forward::arrowSize)("circleRadius", &Forward::circleRadius);
        }

        float arrowSize = 1;
        float circleRadius = 1;
    };
    struct Cube : BaseGizmo {
        static void describe(Fields<Cube>& f) { f("size", &Cube::size); }

        float size = 1;
    };
    struct Sphere : BaseGizmo {
        static void describe(Fields<Sphere>& f) { f("radius", &Sphere::radius); }

        float radius = 1;
    };
    struct Circle : BaseGizmo {
        static void describe(Fields<Circle>& f) { f("normal", &Circle::normal)("radius", &Circle::radius); }

        // Points up the y axis, so the circle lies flat in the xz plane by default.
        Vec3 normal{0, 1, 0};
        float radius = 1;
    };

    static void describe(Fields<DebugDrawGizmoCombo>& f);

    // Label and cube are handed out by reference, so a caller changes them in place. The other
    // parts have no accessor.
    Label& label() { return m_label; }
    Cube& cube() { return m_cube; }

private:
    bool m_isHideWhenPlay = false;
    Label m_label;
    BoxCollider m_boxCollider;
    Forward m_forward;
    Cube m_cube;
    Sphere m_sphere;
    Circle m_circle;
    Color m_oldColor;
};

} // namespace Zelnor
