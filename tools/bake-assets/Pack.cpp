/*
 * Bakes atlases and sounds, redoing only those whose sources have changed. Each asset becomes a
 * job with its input files; a fingerprint of these is compared with the start of the index file
 * from the last bake. Outdated files are deleted first, then the stale jobs run on several
 * threads, and each outcome is added to the report.
 */
#include "Pack.h"

#include "AtlasBaker.h"
#include "SoundBaker.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Bake {
namespace {

// One atlas or one sound. `bake` writes the files that begin with the given path and returns the index.
struct Job {
    // Must not be empty: add() names the first file in its errors, and fingerprint() reads them
    // all.
    Paths inputs;
    std::function<std::string(const Path& output)> bake;
};

// By asset name.
using Jobs = std::map<Path, Job>;

void add(Jobs& jobs, const Path& name, Job job) {
    // Copied first, because the job is moved away below.
    const std::string source = job.inputs.front();
    // assetOf() cuts everything from the first dot of a file's name, so an asset with a dot could
    // not be found again from its baked files.
    if (name.has_extension())
        throw Engine::AssetError(source, 0, fmt::format("the name {} must not hold a dot", name.string()));
    if (!jobs.emplace(name, std::move(job)).second)
        throw Engine::AssetError(source, 0, fmt::format("another file is called {} too", name.string()));
}

void addAtlases(Jobs& jobs, const Path& sources) {
    if (!is_directory(sources / "Art"))
        return;
    const Paths shared = sharedDrawings(sources / "Art");
    for (const Path& folder : std::filesystem::directory_iterator(sources / "Art")) {
        Paths inputs = filesUnder(folder, ".svg");
        if (inputs.empty())
            continue;
        // Shared drawings count as inputs of every atlas, so changing one bakes them all again.
        inputs.insert(inputs.end(), shared.begin(), shared.end());
        add(jobs, folder.lexically_relative(sources), {inputs, std::bind_front(bakeAtlas, folder, shared)});
    }
}

void addSounds(Jobs& jobs, const Path& sources) {
    // The extension is dropped from the name, so Hit.abc and Hit.sfx side by side are refused by
    // add() as duplicates.
    for (const auto& [extension, bake] : {std::pair{".abc", &bakeTune}, std::pair{".sfx", &bakeEffect}})
        for (const Path& file : filesUnder(sources / "Sound", extension))
            add(jobs, file.lexically_relative(sources).replace_extension(), {{file}, std::bind_front(bake, file)});
}

// Covers the baker's version and each input's path and contents. Paths are relative, so moving the
// whole source tree changes nothing, while renaming a file does.
std::string fingerprint(const Job& job, const Path& sources) {
    std::string all = BAKER_VERSION;
    for (const Path& file : job.inputs)
        all += file.lexically_relative(sources).string() + '\0' + Engine::readFile(file) + '\0';
    return fmt::format("{:016x}\n", std::hash<std::string>{}(all));
}

Path indexOf(Path output) {
    return output += ".index";
}

Path assetOf(Path file) {
    // Loops because pages have two extensions: UI.0.page becomes UI.0, then UI.
    while (file.has_extension())
        file.replace_extension();
    return file;
}

// Removes the baked files of all other assets, and returns the names of those that are still to bake.
Paths keepOnlyCurrent(const Jobs& jobs, const std::map<Path, std::string>& fingerprints, const Path& baked) {
    Paths stale;
    // The map is walked in order of names, which leaves the stale list sorted for the binary
    // search below.
    for (const auto& [name, expected] : fingerprints) {
        const Path index = indexOf(baked / name);
        if (!exists(index) || !Engine::readFile(index).starts_with(expected))
            stale.push_back(name);
    }
    for (const char* folder : {"Art", "Sound"})
        for (const Path& file : filesUnder(baked / folder)) {
            // Files of stale assets go too, the index included. Otherwise an atlas that shrinks
            // from three pages to two would leave its third page behind.
            const Path name = assetOf(file.lexically_relative(baked));
            if (!jobs.contains(name) || std::ranges::binary_search(stale, name))
                remove(file);
        }
    return stale;
}

void forEachInParallel(const Paths& names, const std::function<void(const Path&)>& action) {
    std::atomic<std::size_t> next = 0;
    // The number of threads may be reported as 0, which is raised to 1. The workers are joined
    // when this vector is destroyed, so the function returns after the last action and `next`
    // outlives them.
    std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    for (auto& worker : workers)
        worker = std::jthread([&] {
            // Each index is handed out once, whichever worker asks. The action must not let an
            // exception out, as that would end the program.
            for (std::size_t i = next++; i < names.size(); i = next++)
                action(names[i]);
        });
}

} // namespace

Report bakePack(const Path& sources, const Path& baked) {
    Jobs jobs;
    addAtlases(jobs, sources);
    addSounds(jobs, sources);
    std::map<Path, std::string> fingerprints;
    // All names and inputs are checked and read before anything is deleted, so an error up to here
    // leaves the baked files as they were.
    for (const auto& [name, job] : jobs)
        fingerprints[name] = fingerprint(job, sources);

    Report report;
    std::mutex reporting;
    forEachInParallel(keepOnlyCurrent(jobs, fingerprints, baked), [&](const Path& name) {
        try {
            const Path output = baked / name;
            create_directories(output.parent_path());
            // The index is written after bake() has returned. If baking fails there is no index,
            // the old one having been removed, and the asset is tried again on the next run.
            Engine::writeFile(indexOf(output), fingerprints.at(name) + jobs.at(name).bake(output));
            const std::lock_guard lock(reporting);
            report.baked.push_back(name);
        } catch (const std::exception& error) {
            // One fault does not stop the other jobs. The lock guards the report, the one thing
            // here that the workers change together.
            const std::lock_guard lock(reporting);
            report.faults.push_back(error.what());
        }
    });
    return report;
}

} // namespace Bake
