#include "zelnor/graphic/LineRendererCircle.h"

namespace Zelnor {

REGISTER_COMPONENT(LineRendererCircle);

void LineRendererCircle::onStarted() {
    m_lineRenderer = object().get<LineRenderer>();
    m_lineRenderer->isWorldSpace = true;
    onFrame();
}

void LineRendererCircle::onFrame() {
    const int arcCount = std::max(m_arcCount, 1);
    std::vector<Vec3>& points = m_lineRenderer->points;
    points.resize(arcCount + 1);
    for (int i = 0; i <= arcCount; ++i) {
        const float angle = static_cast<float>(i % arcCount) * 360 / static_cast<float>(arcCount);
        points[i] = object().position() + angleAxis(angle, object().up()) * Vec3(m_radius, 0, 0);
    }
}

} // namespace Zelnor
