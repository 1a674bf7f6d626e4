/*
 * Emits particles at a rate and in bursts, and works out where each one is only when it is drawn.
 * A particle keeps its birth, life, seed, colour and frame; the rest follows from its age and from
 * numbers drawn anew from its seed, so nothing is moved from frame to frame. onAnimate advances
 * the emitter's own time, m_now, on which births and bursts are measured, then sweeps out the dead
 * and emits what has fallen due.
 */
#include "engine/render/world/ParticleEmitter.h"

#include "engine/core/Clock.h"
#include "engine/render/Quality.h"

namespace Engine {
namespace {

// The columns are the x axis, the y axis and the position, so a third coordinate of 1 transforms a
// point and 0 a direction.
glm::mat3x2 planeOf(const Object& object) {
    const Mat4& matrix = object.localToWorld();
    return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
}

Vec2 unitAt(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// How far a speed of 1, and an acceleration of 1, carry a particle against the drag.
std::pair<float, float> travel(float age, float drag) {
    // The formula below divides by the drag, so a tiny one counts as none.
    if (drag < 0.01f)
        return {age, age * age / 2};
    // At drag 1 and age 1 this gives 0.63 and 0.37, against 1 and 0.5 without drag.
    const float coasted = -std::expm1(-drag * age) / drag;
    return {coasted, (age - coasted) / drag};
}

} // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::describe(Fields<ParticleEmitter>& f) {
    using P = ParticleEmitter;
    f("duration", &P::duration)("isLoop", &P::isLoop)("playsOnEnable", &P::playsOnEnable);
    f("isUnscaledTime", &P::isUnscaledTime)("isWorldSpace", &P::isWorldSpace)("rate", &P::rate)("bursts", &P::bursts);
    f("shape", &P::shape)("area", &P::area)("lifetime", &P::lifetime)("direction", &P::direction)("speed", &P::speed);
    f("gravity", &P::gravity)("drag", &P::drag)("angle", &P::angle)("spin", &P::spin);
    f("startSize", &P::startSize)("startColor", &P::startColor);
    f("sizeOverLife", &P::sizeOverLife)("colorOverLife", &P::colorOverLife)("sprite", &P::sprite)("blend", &P::blend);
}

ParticleEmitter::Burst ParticleEmitter::Burst::parse(std::string_view text) {
    const auto parts = split(text, ':');
    if (parts.size() != 2)
        fail("\"{}\" is not \"time: count\"", text);
    return {parseValue<float>(parts[0]), parseValue<int>(parts[1])};
}

void ParticleEmitter::validate() {
    if (duration < 0 || (isLoop && duration == 0))
        fail("the duration is too short");
    if (lifetime.min <= 0 || lifetime.max < lifetime.min)
        fail("the lifetime must be above 0, the shorter first");
    // emitDue stops at the first burst that is not yet due, so an earlier one behind it would come
    // late.
    std::ranges::stable_sort(bursts, {}, &Burst::time);
    if (!bursts.empty() && (bursts.front().time < 0 || bursts.back().time > duration))
        fail("a burst lies outside the duration");
}

void ParticleEmitter::play() {
    // While it is emitting, another call changes nothing. A new play keeps the particles of the
    // last one.
    if (std::exchange(m_isEmitting, true))
        return;
    m_playedAt = m_now;
    m_nextSingleTime = 0;
    m_burstsDone = 0;
}

// The list may still hold dead particles that wait for the sweep, so its size would be too high.
int ParticleEmitter::particleCount() const {
    return static_cast<int>(std::ranges::count_if(
        m_particles, [this](const Particle& particle) { return m_now - particle.birth < particle.life; }));
}

void ParticleEmitter::onCreated() {
    m_random.seed(object().instanceId());
}

void ParticleEmitter::onEnabled() {
    if (playsOnEnable)
        play();
}

void ParticleEmitter::onDisabled() {
    stop();
    clear();
}

void ParticleEmitter::onAnimate() {
    const Clock& clock = service<Clock>();
    m_now += isUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();
    if (m_now > m_sweepAt)
        sweep();
    if (m_isEmitting)
        emitDue();
}

// Sweeping only once the oldest is long gone keeps most frames from touching the list.
void ParticleEmitter::sweep() {
    std::erase_if(m_particles, [this](const Particle& old) { return m_now - old.birth >= old.life; });
    // With a longest life of 2 and a first particle born at 10, the next sweep comes after 13. An
    // empty list waits for emit() to set the time.
    m_sweepAt =
        m_particles.empty() ? std::numeric_limits<double>::infinity() : m_particles.front().birth + 1.5 * lifetime.max;
}

void ParticleEmitter::emitDue() {
    const double elapsed = m_now - m_playedAt;
    const bool isEndless = isLoop && duration > 0;
    // Without a rate the next single moves along with the time, so the loop below does not run or
    // divide by 0, and a rate set later does not make up for the past.
    if (rate <= 0)
        m_nextSingleTime = elapsed;
    // Each single is born when it was due, not at the frame's time: at a rate of 100, a frame of
    // 0.05 seconds emits about 5 of staggered ages.
    for (; m_nextSingleTime < (isEndless ? elapsed : std::min<double>(elapsed, duration));
         m_nextSingleTime += 1.0 / rate)
        emit(m_nextSingleTime);

    for (; !bursts.empty(); ++m_burstsDone) {
        // m_burstsDone counts on through the rounds: with 2 bursts, 5 done means that the second
        // burst of round 2 is next, two durations after the first round's.
        const std::size_t round = m_burstsDone / bursts.size();
        const Burst& burst = bursts[m_burstsDone % bursts.size()];
        const double time = static_cast<double>(round) * duration + burst.time;
        if (time > elapsed || (round > 0 && !isEndless))
            break;
        for (int i = 0; i < burst.count; ++i)
            emit(time);
    }
    m_isEmitting = isEndless || elapsed < duration;
}

void ParticleEmitter::emit(double sincePlay) {
    // The sweep waits on the first in the list.
    if (m_particles.empty())
        m_sweepAt = m_playedAt + sincePlay + 1.5 * lifetime.max;
    // In world space the object's frame is caught at emission, so a particle does not follow the
    // object afterwards.
    m_particles.push_back({m_playedAt + sincePlay, lifetime.pick(m_random), m_random.bits(), startColor.pick(m_random),
                           isWorldSpace ? planeOf(object()) : glm::mat3x2()});
}

Vec2 ParticleEmitter::startPoint(Random& random, Vec2 heading) const {
    // The area is the full width of each shape. On a disc or ring a particle starts along its
    // heading and so flies outwards; the square root spreads a disc evenly, where a plain random
    // radius would crowd the middle.
    switch (shape) {
    case eEmitterShape::Disc: return heading * area * (std::sqrt(random.value()) / 2);
    case eEmitterShape::Ring: return heading * area / 2.f;
    default: return area * (Vec2{random.value(), random.value()} - 0.5f);
    }
}

void ParticleEmitter::draw(DrawList& list) {
    if (!sprite)
        return;
    const glm::mat3x2 frame = planeOf(object());
    // Thinning goes by the seed's lowest bit, so the same particles are left out in every frame.
    // Without a rate, one or two particles are left whole.
    const bool isThinned = service<Quality>().level == 0 && (rate > 0 || m_particles.size() > 2);
    for (const Particle& particle : m_particles)
        if (m_now - particle.birth < particle.life && !(isThinned && particle.seed % 2 == 1))
            drawParticle(list, particle, isWorldSpace ? particle.frame : frame);
}

void ParticleEmitter::drawParticle(DrawList& list, const Particle& particle, const glm::mat3x2& frame) const {
    const auto age = static_cast<float>(m_now - particle.birth);
    const float progress = age / particle.life;
    const auto [coasted, fallen] = travel(age, drag);

    // The seed gives the same numbers in every frame as long as the picks keep their order; a pick
    // added in between changes all that follow it.
    Random random(particle.seed);
    const Vec2 heading = unitAt(direction.pick(random));
    const Vec2 start = startPoint(random, heading);
    const Vec2 local = start + heading * (speed.pick(random) * coasted);
    // Gravity pulls straight down however the object is turned, but grows with its scale.
    const Vec2 position = frame * Vec3(local, 1) - Vec2(0, gravity * fallen * glm::length(frame[1]));

    const float width = startSize.pick(random) * (sizeOverLife.isEmpty() ? 1 : sizeOverLife.evaluate(progress));
    const float startAngle = angle.pick(random);
    // Divided by the sprite's width so that the size is the drawn width: 0.5 for a sprite 2 wide
    // scales it by 0.25, and its height in proportion.
    const Vec2 axis = unitAt(startAngle + spin.pick(random) * age) * (width / sprite->size().x);
    const Mat4 toWorld(Vec4(frame * Vec3(axis, 0), 0, 0), Vec4(frame * Vec3(-axis.y, axis.x, 0), 0, 0),
                       Vec4(0, 0, 1, 0), Vec4(position, object().localToWorld()[3].z, 1));
    list.addSprite(*sprite, toWorld, sprite->bounds(), particle.color * colorOverLife.evaluate(progress), blend);
}

} // namespace Engine
