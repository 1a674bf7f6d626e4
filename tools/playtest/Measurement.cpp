/*
 * Times the work between `beginFrame` and `endFrame`, files it under the current scene and sums it
 * up as text. The first frame after a change of scene is kept apart as an entry, since loading
 * would drown the figures of the ordinary frames. `report` writes the totals and then calls
 * `sceneReport` for each scene in the order they were first entered, which ends with
 * `layerReport`. The two calls have to come in pairs, `beginFrame` first.
 */
#include "playtest/Measurement.h"

#include "engine/assets/Scenes.h"
#include "engine/core/Files.h"

#include <unistd.h>

#include <algorithm>

namespace Playtest {

using namespace Engine;

namespace {

// How many frames of each scene the report lists by name.
constexpr std::size_t longestShown = 5;
// A frame that takes longer is seen to stutter.
constexpr float stutterMilliseconds = 33;
// How many layers of each scene the report names; the rest are summed.
constexpr std::size_t layersShown = 8;

// The smallest value that at least `share` of the values do not exceed: for five values and 0.5,
// ceil(2.5) - 1 = 2, the third smallest. Takes a copy because `nth_element` reorders it; an empty
// list gives zero.
template <class T>
T percentile(std::vector<T> values, double share) {
    if (values.empty())
        return {};
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(std::min(rank, values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

} // namespace

// 25,600 pages of 4096 bytes make 100 MB. Gives 0 when the number cannot be read.
double residentMegabytes() {
    // The second number is the resident size, in pages.
    const std::string statm = readFile("/proc/self/statm");
    const std::vector<std::string_view> numbers = words(statm);
    const auto pages = numbers.size() > 1 ? toNumber<double>(numbers[1]) : std::nullopt;
    return pages.value_or(0) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Both times count from the boot, including time asleep, so their difference is the age of the
// process. At 100 ticks a second, a start of 12,345 means 123.45 s after the boot.
double secondsSinceLaunch() {
    // The field after the command's name in parentheses that holds the start, in ticks since the boot.
    constexpr std::size_t startField = 19;
    const std::string stat = readFile("/proc/self/stat");
    // The command's name may itself hold spaces and parentheses, so the fields are counted from
    // the last closing one. Index 0 is then the process's state.
    const std::vector<std::string_view> fields = words(std::string_view(stat).substr(stat.rfind(')') + 1));
    const auto start = fields.size() > startField ? toNumber<double>(fields[startField]) : std::nullopt;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
           start.value_or(0) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Measurement::beginFrame() {
    m_frameStart = std::chrono::steady_clock::now();
}

void Measurement::endFrame(float gameSeconds, int drawCalls, const std::vector<SceneRenderer::Layer>& layers,
                           std::string happening) {
    // Taken before anything else, so that the bookkeeping below does not count as the frame's
    // work.
    const std::chrono::duration<float, std::milli> work = std::chrono::steady_clock::now() - m_frameStart;
    const std::string& scene = service<Scenes>().current();
    // Compared with the frame before, so going from one scene to another and back makes three
    // entries.
    const bool isFirst = m_frames.empty() || m_frames.back().scene != scene;
    if (isFirst)
        m_entries.push_back({scene, work.count(), secondsSinceLaunch()});
    double pixels = 0;
    for (const SceneRenderer::Layer& layer : layers) {
        pixels += layer.pixels;
        // Left out for first frames because `layerReport` divides by the number of the other
        // frames.
        if (!isFirst)
            m_sceneLayerPixels[scene][layer.name] += layer.pixels;
    }
    // Stored before the clock moves on, so `atSeconds` is when the frame began.
    m_frames.push_back({work.count(), drawCalls, pixels, m_gameSeconds, scene, isFirst, std::move(happening)});
    m_gameSeconds += gameSeconds;
    // Read now and then: a read costs about as much as a small frame.
    if (m_frames.size() % 60 == 1) {
        // The frame is already in the list, so this runs on frames 1, 61, 121 and so on. A short
        // visit to a scene may fall between two reads and leave it without a peak.
        const double resident = residentMegabytes();
        m_peakMegabytes = std::max(m_peakMegabytes, resident);
        m_scenePeakMegabytes[scene] = std::max(m_scenePeakMegabytes[scene], resident);
    }
}

// The early return also keeps `max` and the divisions below from meeting empty lists.
std::string Measurement::report() const {
    if (m_frames.empty())
        return "no frames\n";
    std::vector<float> times;
    std::vector<int> drawCalls;
    std::vector<double> pixels;
    double workSeconds = 0;
    for (const Frame& frame : m_frames) {
        times.push_back(frame.milliseconds);
        drawCalls.push_back(frame.drawCalls);
        pixels.push_back(frame.pixels / 1e6);
        workSeconds += frame.milliseconds / 1000;
    }
    std::string text =
        fmt::format("{} frames: 50% within {:.2f} ms, 99% within {:.2f} ms, 99.9% within {:.2f} ms\n", m_frames.size(),
                    percentile(times, 0.5), percentile(times, 0.99), percentile(times, 0.999));
    // Nothing is drawn without --draw.
    if (std::ranges::max(drawCalls) > 0)
        text += fmt::format("draw calls: 50% at most {}, 99% at most {}, most {}\n", percentile(drawCalls, 0.5),
                            percentile(drawCalls, 0.99), std::ranges::max(drawCalls));
    if (std::ranges::max(pixels) > 0)
        text += fmt::format("pixels shaded: 50% at most {:.2f}M, 99% at most {:.2f}M, most {:.2f}M\n",
                            percentile(pixels, 0.5), percentile(pixels, 0.99), std::ranges::max(pixels));
    // The lower bound on the work keeps the division from meeting zero.
    text += fmt::format("{:.0f} s of game time in {:.1f} s of work: {:.0f} times real time\n", m_gameSeconds,
                        workSeconds, m_gameSeconds / std::max(workSeconds, 1e-9));
    // The peak comes from samples, so the present reading is compared too; otherwise the end could
    // exceed the most.
    text += fmt::format("resident memory: {:.0f} MB at the end, {:.0f} MB at most\n", residentMegabytes(),
                        std::max(m_peakMegabytes, residentMegabytes()));

    std::vector<std::string> scenes;
    // A scene entered several times is listed once, at its first entry.
    for (const Entry& entry : m_entries)
        if (std::ranges::find(scenes, entry.scene) == scenes.end())
            scenes.push_back(entry.scene);
    for (const std::string& scene : scenes)
        text += sceneReport(scene);
    return text;
}

// `scene` must have an entry, as the names that `report` passes do; `first` is dereferenced
// without a check.
std::string Measurement::sceneReport(const std::string& scene) const {
    std::vector<float> loads;
    for (const Entry& entry : m_entries)
        if (entry.scene == scene)
            loads.push_back(entry.milliseconds);
    const auto first = std::ranges::find(m_entries, scene, &Entry::scene);
    const auto peak = m_scenePeakMegabytes.find(scene);
    std::string text = fmt::format(
        "entered {} {} times, first {:.2f} s after launch: 50% within {:.0f} ms of work, most {:.0f}{}\n", scene,
        loads.size(), first->sinceLaunchSeconds, percentile(loads, 0.5), std::ranges::max(loads),
        peak == m_scenePeakMegabytes.end() ? "" : fmt::format("; {:.0f} MB resident at most", peak->second));

    std::vector<const Frame*> frames;
    std::vector<float> times;
    for (const Frame& frame : m_frames)
        if (frame.scene == scene && !frame.isFirst) {
            frames.push_back(&frame);
            times.push_back(frame.milliseconds);
        }
    // The scene was left after its first frame each time. Returning here also spares `layerReport`
    // a division by zero.
    if (frames.empty())
        return text;
    const auto stutters = std::ranges::count_if(times, [](float time) { return time > stutterMilliseconds; });
    text += fmt::format("  its other {} frames: 50% within {:.2f} ms, 99% within {:.2f} ms, 99.9% within {:.2f} ms, "
                        "longest {:.1f}; {} over {:.0f} ms\n",
                        frames.size(), percentile(times, 0.5), percentile(times, 0.99), percentile(times, 0.999),
                        std::ranges::max(times), stutters, stutterMilliseconds);
    // Fewer than five frames are all shown. `frames` holds pointers into `m_frames`, so sorting it
    // leaves the recorded order alone.
    const auto shown = frames.begin() + static_cast<std::ptrdiff_t>(std::min(longestShown, frames.size()));
    std::ranges::partial_sort(frames, shown, std::greater<>(), &Frame::milliseconds);
    for (auto frame = frames.begin(); frame != shown; ++frame)
        text += fmt::format("  longest: {:.1f} ms, {} draw calls, at {:.1f} s{}\n", (*frame)->milliseconds,
                            (*frame)->drawCalls, (*frame)->atSeconds,
                            (*frame)->happening.empty() ? "" : ", as " + (*frame)->happening);
    return text + layerReport(scene, frames.size());
}

std::string Measurement::layerReport(const std::string& scene, std::size_t frames) const {
    const auto found = m_sceneLayerPixels.find(scene);
    if (found == m_sceneLayerPixels.end())
        return {};
    // Copied out of the map, which is ordered by name, to be sorted by pixels.
    std::vector<std::pair<std::string, double>> layers(found->second.begin(), found->second.end());
    std::ranges::sort(layers, std::greater<>(), &std::pair<std::string, double>::second);
    double total = 0;
    double others = 0;
    std::string named;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // In millions per frame: 120,000,000 pixels over 60 frames are 2.00M.
        const double perFrame = layers[i].second / static_cast<double>(frames) / 1e6;
        total += perFrame;
        if (i < layersShown)
            named += fmt::format("{}{} {:.2f}M", named.empty() ? "" : ", ", layers[i].first, perFrame);
        else
            others += perFrame;
    }
    // `others` is above zero only when there are more than eight layers, so the subtraction cannot
    // wrap; with 11 layers it says "the other 3".
    return fmt::format("  pixels shaded a frame: {:.2f}M on average; {}{}\n", total, named,
                       others > 0 ? fmt::format(", the other {} {:.2f}M", layers.size() - layersShown, others) : "");
}

} // namespace Playtest
