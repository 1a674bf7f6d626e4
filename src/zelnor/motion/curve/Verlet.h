#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace Zelnor {
using namespace Engine;

struct VerletParticle {
    explicit VerletParticle(Vec3 position) : pos(position), lastPos(position) {}

    Vec3 pos;
    Vec3 lastPos;
};
using VerletParticlePtr = std::shared_ptr<VerletParticle>;

struct Constraint {
    virtual ~Constraint() = default;
    virtual void Relax(float deltaTime, float stepCoef) = 0;
};

// Draws two particles toward a distance from each other: by default the one they are at.
struct DistanceConstraint : Constraint {
    DistanceConstraint(VerletParticlePtr a, VerletParticlePtr b, float stiffness);
    DistanceConstraint(VerletParticlePtr a, VerletParticlePtr b, float stiffness, float distance)
        : a(std::move(a)), b(std::move(b)), stiffness(stiffness), distance(distance) {}

    void Relax(float deltaTime, float stepCoef) override;

    VerletParticlePtr a;
    VerletParticlePtr b;
    float stiffness;
    float distance;
};

// Holds a particle in one place: by default where it is.
struct PinConstraint : Constraint {
    explicit PinConstraint(const VerletParticlePtr& a) : PinConstraint(a, a->pos) {}
    PinConstraint(VerletParticlePtr a, Vec3 pos) : a(std::move(a)), pos(pos) { this->a->pos = pos; }

    void Relax(float /*deltaTime*/, float /*stepCoef*/) override { a->pos = pos; }

    VerletParticlePtr a;
    Vec3 pos;
};

// Particles held together by distance and pin constraints; it relaxes no other kind.
class Verlet {
public:
    virtual ~Verlet() = default;

    // Takes out all particles and constraints.
    virtual void Dispose();

    void addParticle(VerletParticlePtr particle) { m_particles.push_back(std::move(particle)); }
    void addConstraint(std::shared_ptr<Constraint> constraint) { m_constraints.push_back(std::move(constraint)); }
    void removeConstraint(const std::shared_ptr<Constraint>& constraint);

    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<VerletParticlePtr>& getParticleEnumerator() const { return m_particles; }
    // Throws without particles.
    Vec3 getLastParticlePosition() const { return m_particles.at(m_particles.size() - 1)->pos; }

    Vec3 Gravity() const { return m_gravity; }
    void setGravity(Vec3 gravity) { m_gravity = gravity; }
    float Friction() const { return m_friction; }
    void setFriction(float friction) { m_friction = friction; }
    void SetStiffness(float stiffness);

    void ForceUpdate(float deltaTime);

protected:
    std::vector<VerletParticlePtr> m_particles;
    std::vector<std::shared_ptr<Constraint>> m_constraints;
    Vec3 m_gravity{0, 0.2f, 0};
    float m_friction = 0.99f;
    int m_relaxStepCount = 60;
};

} // namespace Zelnor
