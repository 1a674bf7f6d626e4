#pragma once

#include "engine/render/world/LineRenderer.h"
#include "zelnor/common/Disposable.h"
#include "zelnor/motion/curve/Verlet.h"

namespace Zelnor {

// A rope pinned at both ends and drawn as a line. A subclass gives it its shape and moves its ends.
class VerletLine : public Disposable {
public:
    struct Data {
        float stiffness = 0;
        float friction = 0;
        Vec3 gravity;
    };

    static void describe(Fields<VerletLine>& f) { f("m_lineRenderer", &VerletLine::m_lineRenderer); }

    void onFrame() override { update(); }
    void Dispose() override;
    virtual void initialize(Vec3 startPosition, Color color);
    virtual void update();

    void createVerlet(const Data& data, Vec3 startPosition);
    void setData(const Data& data);
    // Lets go of a pinned end.
    void remove(const std::shared_ptr<PinConstraint>& constraint) { m_verlet.removeConstraint(constraint); }
    void setActiveRenderLine(bool isActive) { m_lineRenderer->object().setActive(isActive); }

    const std::shared_ptr<PinConstraint>& start() const { return m_verletStartConstraint; }
    const std::shared_ptr<PinConstraint>& end() const { return m_verletEndConstraint; }
    Vec3 getLastParticlePosition() const { return m_verlet.getLastParticlePosition(); }

protected:
    virtual void initLineRenderer(Color /*color*/) {}
    virtual std::vector<Vec3> makeParticlePositions(Vec3 /*startPosition*/) { return {}; }
    // An override chooses the Data and calls the other form.
    virtual void createVerlet(Vec3 /*startPosition*/) {}
    // Before each step.
    virtual void updateStartEnd() {}

    Ref<LineRenderer> m_lineRenderer;
    Verlet m_verlet;

private:
    void writePoints();

    std::shared_ptr<PinConstraint> m_verletStartConstraint;
    std::shared_ptr<PinConstraint> m_verletEndConstraint;
};

} // namespace Zelnor
