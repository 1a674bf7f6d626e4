/*
 * Simulates particles that carry their motion as the difference between their current and last
 * position. An update first moves the particles, then relaxes links and pins over several small
 * passes, so that corrections spread along a chain.
 */
#include "zelnor/motion/curve/Verlet.h"

#include "engine/core/Log.h"
#include "zelnor/value/MathHelper.h"

namespace Zelnor {
namespace {

// Matches the exact class, so an object of a derived class is left out. The pointers are borrowed
// and hold only while the list keeps its constraints.
template <class T>
std::vector<T*> ofExactClass(const std::vector<std::shared_ptr<Constraint>>& constraints) {
    std::vector<T*> found;
    for (const auto& held : constraints)
        if (Constraint& constraint = *held; typeid(constraint) == typeid(T))
            found.push_back(static_cast<T*>(&constraint));
    return found;
}

} // namespace

DistanceConstraint::DistanceConstraint(VerletParticlePtr a, VerletParticlePtr b, float stiffness)
    : DistanceConstraint(a, b, stiffness, glm::distance(a->pos, b->pos)) {
    // The distance has already been measured here, so both particles must exist. Clearing them
    // makes Relax skip this link.
    if (a == b) {
        Log::warning("Can't constrain a particle to itself!");
        this->a = this->b = nullptr;
    }
}

void DistanceConstraint::Relax(float deltaTime, float stepCoef) {
    if (!a || !b)
        return;
    const Vec3 offset = a->pos - b->pos;
    const float length = glm::length(offset);
    // Particles at the same spot give no direction to push in, and the division would fail.
    if (MathHelper::isZero(length))
        return;
    // Positive when too close, negative when too far. With stiffness 30, a frame of 0.02 and 60
    // passes, each particle moves by 1% of the error per pass.
    const Vec3 push = offset * (stiffness * stepCoef * deltaTime * (distance - length) / length);
    a->pos += push;
    b->pos -= push;
}

void Verlet::Dispose() {
    m_particles.clear();
    m_constraints.clear();
}

void Verlet::removeConstraint(const std::shared_ptr<Constraint>& constraint) {
    if (const auto found = std::ranges::find(m_constraints, constraint); found != m_constraints.end())
        m_constraints.erase(found);
}

void Verlet::SetStiffness(float stiffness) {
    for (DistanceConstraint* link : ofExactClass<DistanceConstraint>(m_constraints))
        link->stiffness = stiffness;
}

void Verlet::ForceUpdate(float deltaTime) {
    for (const VerletParticlePtr& particle : m_particles) {
        const Vec3 velocity = (particle->pos - particle->lastPos) * m_friction;
        particle->lastPos = particle->pos;
        particle->pos += (m_gravity + velocity) * deltaTime;
    }
    const auto links = ofExactClass<DistanceConstraint>(m_constraints);
    const auto pins = ofExactClass<PinConstraint>(m_constraints);
    for (int step = 0; step < m_relaxStepCount; ++step) {
        const float stepCoef = 1.f / static_cast<float>(m_relaxStepCount);
        for (DistanceConstraint* link : links)
            link->Relax(deltaTime, stepCoef);
        // Pins come after the links, so whatever the links did to a pinned particle is undone
        // before the next pass.
        for (PinConstraint* pin : pins)
            pin->Relax(deltaTime, stepCoef);
    }
}

} // namespace Zelnor
