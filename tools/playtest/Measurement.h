#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace Playtest {

// What a run costs on this machine: the work of each frame, its draw calls, and the memory that the process holds.
class Measurement {
public:
    void beginFrame();
    // `gameSeconds` is how much time the frame stood for; `happening` says what it did besides the usual, if anything.
    void endFrame(float gameSeconds, int drawCalls, std::string happening = {});

    // Percentiles of all frames, how much faster than real time the game ran and its memory; then for each scene the
    // work of its first frame, and percentiles and the longest of its other frames.
    std::string report() const;

private:
    struct Frame {
        float milliseconds;
        int drawCalls;
        // Into the run, on the game's own clock.
        double atSeconds;
        std::string scene;
        // It loaded its scene.
        bool isFirst;
        std::string happening;
    };

    // The first frame of each scene: what loading it cost, and for the first, how long the program took to show it.
    struct Entry {
        std::string scene;
        float milliseconds;
        double sinceLaunchSeconds;
    };

    std::string sceneReport(const std::string& scene) const;

    std::chrono::steady_clock::time_point m_frameStart;
    std::vector<Entry> m_entries;
    std::vector<Frame> m_frames;
    double m_gameSeconds = 0;
    double m_peakMegabytes = 0;
    std::map<std::string, double, std::less<>> m_scenePeakMegabytes;
};

// The process's resident memory, in megabytes.
double residentMegabytes();
// Since the process started.
double secondsSinceLaunch();

} // namespace Playtest
