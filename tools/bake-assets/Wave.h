#pragma once

#include "Process.h"
#include "Sources.h"

namespace Bake {

// Sound in memory, channels interleaved. It passes to and from other programs as a file of bare floats.
struct Wave {
    static constexpr int rate = 44100;

    int channels = 1;
    std::vector<float> samples;

    // Reads the file and removes it.
    static Wave take(const Path& rawFile, int channels);
    // Writes the file, and returns the start of a SoX command that reads it.
    Command handToSox(const Path& rawFile) const;

    double seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
    std::size_t samplesIn(double seconds) const;

    void mixIn(const Wave& other);
    // Cuts the sound to a length; what rings on past it is laid over the start, as it sounds when the loop repeats.
    void foldInto(double seconds);
    // Drops the silence at the end, and ramps both ends too briefly to hear so that they do not click.
    void trim();
    // Scales the loudest stretch of `window` seconds to an RMS level, or as near as the peaks allow.
    void level(float rms, double window);
};

} // namespace Bake
