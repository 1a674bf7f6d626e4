#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Playtest {

// What a run costs on this machine: the work of each frame, its draw calls, and the memory that the process holds.
class Measurement {
public:
    void beginFrame();
    // `gameSeconds` is how much time the frame stood for.
    void endFrame(float gameSeconds, int drawCalls);

    // Percentiles of the frames, the longest of them, how much faster than real time the game ran, and its memory.
    std::string report() const;

private:
    struct Frame {
        float milliseconds;
        int drawCalls;
        // Into the run, on the game's own clock.
        double atSeconds;
        std::string scene;
    };

    // The first frame of each scene: what loading it cost, and for the first, how long the program took to show it.
    struct Entry {
        std::string scene;
        float milliseconds;
        double sinceLaunchSeconds;
    };

    std::chrono::steady_clock::time_point m_frameStart;
    std::vector<Entry> m_entries;
    std::vector<Frame> m_frames;
    double m_gameSeconds = 0;
    double m_peakMegabytes = 0;
};

// The process's resident memory, in megabytes.
double residentMegabytes();
// Since the process started.
double secondsSinceLaunch();

} // namespace Playtest
