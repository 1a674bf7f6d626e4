/*
 * Holds the arithmetic on samples between runs of the sound programs: mixing, looping, trimming
 * and levelling, all in place. Lengths in seconds become whole frames times channels, which keeps
 * the interleaving intact.
 */
#include "Wave.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

// Leaves room for the overshoot of compression and resampling.
constexpr float highestPeak = 0.8f;

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // An empty wave fails here too, which `trim` relies on before it takes the index of the last
    // sample.
    if (peak < 1e-5f)
        Engine::fail("the sound is silent");
    return peak;
}

} // namespace

Wave Wave::take(const Path& rawFile, int channels) {
    const std::string bytes = Engine::readFile(rawFile);
    remove(rawFile);
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    bytes.copy(reinterpret_cast<char*>(wave.samples.data()), wave.samples.size() * sizeof(float));
    return wave;
}

Command Wave::handToSox(const Path& rawFile) const {
    Engine::writeFile(rawFile, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    return {"sox", "-R", "-r", std::to_string(rate), "-c", std::to_string(channels), rawFile};
}

std::size_t Wave::samplesIn(double seconds) const {
    return static_cast<std::size_t>(std::lround(seconds * rate)) * channels;
}

void Wave::mixIn(const Wave& other) {
    // Growing adds zeros, so a longer layer is mixed with silence past the old end.
    samples.resize(std::max(samples.size(), other.samples.size()));
    std::ranges::transform(other.samples, samples, samples.begin(), std::plus{});
}

void Wave::foldInto(double seconds) {
    const std::size_t length = samplesIn(seconds);
    if (length == 0)
        Engine::fail("the tune has no length");
    // With a length of 4, samples 4 and 8 are both added to sample 0. A sound shorter than the
    // length is padded with silence instead.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::trim() {
    const float audible = peakOf(samples) / 1000;
    std::size_t last = samples.size() - 1;
    while (std::abs(samples[last]) < audible)
        --last;
    // Keeps the last audible frame whole: in stereo, a last index of 6 leaves 8 samples.
    samples.resize((last / channels + 1) * channels);
    const std::size_t ramp = std::min(samplesIn(0.001), samples.size());
    for (std::size_t i = 0; i < ramp; ++i) {
        const float gain = static_cast<float>(i) / ramp;
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

void Wave::level(float rms, double window) {
    const std::size_t length = samplesIn(window);
    double energy = 0, mostEnergy = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum over the last `length` samples, whose maximum marks the loudest stretch.
        energy += samples[i] * samples[i];
        if (i >= length)
            energy -= samples[i - length] * samples[i - length];
        mostEnergy = std::max(mostEnergy, energy);
    }
    // A peak of 0.5 allows a gain of 1.6; if the level asks for 2, the sound gets 1.6.
    const float gain = std::min<float>(highestPeak / peakOf(samples), rms / std::sqrt(mostEnergy / length));
    for (float& sample : samples)
        sample *= gain;
}

} // namespace Bake
