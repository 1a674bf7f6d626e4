#pragma once

#include "engine/render/world/LineRenderer.h"

namespace Zelnor {

using namespace Engine;

// Bends its object's line into a circle about the object's up axis.
class LineRendererCircle : public Component {
public:
    static void describe(Fields<LineRendererCircle>& f) {
        f("m_radius", &LineRendererCircle::m_radius)("m_arcCount", &LineRendererCircle::m_arcCount);
    }

    float radius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }

    void onStarted() override;
    void onFrame() override;

private:
    float m_radius = 1;
    int m_arcCount = 1;
    Ref<LineRenderer> m_lineRenderer;
};

} // namespace Zelnor
