#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Drawable.h"

#include <limits>

namespace Engine {

// The limits of a random choice: "0.5 .. 2", or one value.
template <class T>
struct Between {
    Between(T only = {}) : min(only), max(only) {}
    Between(T min, T max) : min(min), max(max) {}

    static Between parse(std::string_view text) {
        const auto dots = text.find("..");
        if (dots == text.npos)
            return parseValue<T>(text);
        return {parseValue<T>(trimmed(text.substr(0, dots))), parseValue<T>(trimmed(text.substr(dots + 2)))};
    }
    T pick(Random& random) const {
        using glm::mix;
        return mix(min, max, random.value());
    }

    T min;
    T max;
};

// Where particles start within an emitter's area. In a disc and on a ring they start on the side towards which they
// fly.
NAMED_ENUM(eEmitterShape, Box, Disc, Ring);

// Throws out sprites that fly, turn and fade; lengths are in its object's units. A particle's path is worked out from
// its age when it is drawn, so nothing is simulated.
class ParticleEmitter : public Drawable {
public:
    // Spelt "time: count".
    struct Burst {
        static Burst parse(std::string_view text);

        float time = 0;
        int count = 0;
    };

    static void describe(Fields<ParticleEmitter>& f);

    // Emits from the beginning, unless it is emitting already.
    void play();
    // Those in flight live on.
    void stop() { m_isEmitting = false; }
    void clear() {
        m_particles.clear();
        m_sweepAt = std::numeric_limits<double>::infinity();
    }
    bool isEmitting() const { return m_isEmitting; }
    int particleCount() const;
    // Until the last particle of one round is gone.
    float playTime() const { return duration + lifetime.max; }

    void validate() override;
    void onCreated() override;
    void onEnabled() override;
    void onAnimate() override;
    void onDisabled() override;
    void draw(DrawList& list) override;

private:
    // What each frame reads, together and first.
    double m_now = 0;
    // When the oldest particle has been gone long enough for a sweep of the list.
    double m_sweepAt = std::numeric_limits<double>::infinity();
    bool m_isEmitting = false;

public:
    bool isUnscaledTime = false;
    float duration = 1;
    bool isLoop = false;
    bool playsOnEnable = true;
    // Whether particles stay behind when the object moves.
    bool isWorldSpace = false;
    // Per second.
    float rate = 0;
    std::vector<Burst> bursts;

    eEmitterShape shape = eEmitterShape::Box;
    Vec2 area{0};
    Between<float> lifetime{1};
    // In degrees from the object's x axis.
    Between<float> direction{0, 360};
    Between<float> speed;
    // Pulls down the screen, however the object is turned.
    float gravity = 0;
    // The rate, per second, at which speed is lost.
    float drag = 0;
    Between<float> angle;
    Between<float> spin;
    // The sprite's width.
    Between<float> startSize{1};
    Between<Color> startColor;
    // Factors over a life from 0 to 1.
    Curve sizeOverLife;
    ColorCurve colorOverLife;
    Asset<Sprite> sprite;
    eBlend blend = eBlend::Normal;

private:
    struct Particle {
        double birth;
        float life;
        // Decides all that is only needed for drawing.
        std::uint64_t seed;
        Color color;
        // The object's axes and origin at birth, in world space only.
        glm::mat3x2 frame;
    };

    void emitDue();
    void emit(double sincePlay);
    Vec2 startPoint(Random& random, Vec2 heading) const;
    void drawParticle(DrawList& list, const Particle& particle, const glm::mat3x2& frame) const;

    void sweep();

    std::vector<Particle> m_particles;
    Random m_random;
    double m_playedAt = 0;
    // Both count from the moment of play().
    double m_nextSingleTime = 0;
    std::size_t m_burstsDone = 0;
};

} // namespace Engine
