/*
 * Queues scene loads and works them off in order from runPendingLoads(). A load is read, entered
 * in the world and taken off the queue, and its shared Progress tells the caller how far it is. A
 * failed read still ends as done.
 */
#include "engine/assets/Scenes.h"

#include "engine/scene/World.h"

namespace Engine {
namespace {

Asset<Template> readScene(const std::string& name) {
    try {
        return service<Resources>().require<Template>("Scene/" + name);
    } catch (const std::exception& error) {
        Log::error(error.what());
        return nullptr;
    }
}

} // namespace

std::shared_ptr<const Scenes::Progress> Scenes::enqueue(std::string name, Mode mode, bool isAsync) {
    m_loads.push_back({std::move(name), mode, isAsync, std::make_shared<Progress>()});
    return m_loads.back().progress;
}

void Scenes::runPendingLoads() {
    // Loads that the new scenes' hooks ask for wait for the next frame.
    for (auto due = m_loads.size(); due > 0; --due) {
        if (Load& next = m_loads.front(); !next.scene) {
            next.scene = readScene(next.name);
            next.progress->value = 0.9f;
            // An async load stays at the front with its scene held, so the next call skips the
            // read and enters it. Later loads wait behind it.
            if (next.scene && next.isAsync)
                return;
        }
        const Load load = std::move(m_loads.front());
        // Taken off before entering, because hooks run there may queue more loads.
        m_loads.pop_front();
        if (load.scene)
            enter(load);
        *load.progress = {1, true};
    }
}

void Scenes::enter(const Load& load) {
    World& world = service<World>();
    if (load.mode == Mode::Replace) {
        world.destroyScene();
        m_current = load.name;
    }
    world.instantiateChildren(load.scene->prototype());
    ++m_entries;
}

} // namespace Engine
