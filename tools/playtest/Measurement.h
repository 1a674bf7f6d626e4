#pragma once

#include "engine/render/SceneRenderer.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace Playtest {

// What a run costs on this machine: the work of each frame, its draw calls and the pixels they shaded, and the memory
// that the process holds.
class Measurement {
public:
    void beginFrame();
    // `gameSeconds` is how much time the frame stood for; `happening` says what it did besides the usual, if anything.
    void endFrame(float gameSeconds, int drawCalls, const std::vector<Engine::SceneRenderer::Layer>& layers,
                  std::string happening = {});

    // Percentiles of all frames, how much faster than real time the game ran and its memory; then for each scene the
    // work of its first frame, percentiles and the longest of its other frames, and the pixels that their layers
    // shaded.
    std::string report() const;

private:
    struct Frame {
        float milliseconds;
        int drawCalls;
        double pixels;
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
    std::string layerReport(const std::string& scene, std::size_t frames) const;

    std::chrono::steady_clock::time_point m_frameStart;
    std::vector<Entry> m_entries;
    std::vector<Frame> m_frames;
    double m_gameSeconds = 0;
    double m_peakMegabytes = 0;
    std::map<std::string, double, std::less<>> m_scenePeakMegabytes;
    // The pixels of each layer summed over a scene's frames but its first.
    std::map<std::string, std::map<std::string, double>, std::less<>> m_sceneLayerPixels;
};

// The process's resident memory, in megabytes.
double residentMegabytes();
// Since the process started.
double secondsSinceLaunch();

} // namespace Playtest
