/*
 * Builds a chain of linked particles from the positions a subclass supplies, pins its first and
 * last, and copies the particles into the line renderer after each step. The ends are moved before
 * the simulation runs, so the line drawn in a frame already follows them.
 */
#include "zelnor/motion/curve/VerletLine.h"

#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(VerletLine);

void VerletLine::Dispose() {
    Disposable::Dispose();
    m_verlet.Dispose();
}

void VerletLine::initialize(Vec3 startPosition, Color color) {
    initLineRenderer(color);
    createVerlet(startPosition);
}

void VerletLine::update() {
    updateStartEnd();
    m_verlet.ForceUpdate(TimeHelper::deltaTime());
    if (m_verlet.particleCount() > 0)
        writePoints();
}

void VerletLine::createVerlet(const Data& data, Vec3 startPosition) {
    m_verlet.Dispose();
    // Cleared as well, so that without positions start() and end() give null rather than pins of
    // the old rope.
    m_verletStartConstraint = m_verletEndConstraint = nullptr;
    VerletParticlePtr previous;
    for (const Vec3& position : makeParticlePositions(startPosition)) {
        const auto particle = std::make_shared<VerletParticle>(position);
        m_verlet.addParticle(particle);
        if (previous)
            m_verlet.addConstraint(std::make_shared<DistanceConstraint>(previous, particle, data.stiffness));
        else
            m_verlet.addConstraint(m_verletStartConstraint = std::make_shared<PinConstraint>(particle));
        previous = particle;
    }
    // The loop leaves the last particle here. A rope of one particle gets both pins on it.
    if (previous)
        m_verlet.addConstraint(m_verletEndConstraint = std::make_shared<PinConstraint>(previous));
    setData(data);
    writePoints();
}

// Stiffness goes to the links that exist now, so links added later keep their own.
void VerletLine::setData(const Data& data) {
    m_verlet.setGravity(data.gravity);
    m_verlet.setFriction(data.friction);
    m_verlet.SetStiffness(data.stiffness);
}

void VerletLine::writePoints() {
    std::vector<Vec3>& points = m_lineRenderer->points;
    points.clear();
    for (const VerletParticlePtr& particle : m_verlet.getParticleEnumerator())
        points.push_back(particle->pos);
}

} // namespace Zelnor
