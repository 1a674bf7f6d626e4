#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/RunningRoutine.h"

namespace Engine {

// Owns the scene tree and calls its hooks: service<World>(). Application::step has the order of a frame.
class World {
public:
    World();

    // The nameless object whose children are the top-level ones; their parent() is null.
    Object& root() const { return *m_root; }
    // The first active object with that tag, depth first.
    Ref<Object> findByTag(std::string_view tag) const;

    // Copies the children of a scene's prototype to the top level, and only then runs their creation hooks.
    void instantiateChildren(const Object& scene);
    // Both destroy at once, so never call them from a hook or a routine.
    void destroyScene();
    void destroyEverything();

    void startNewComponents();
    void runPass(Pass pass);
    void stepRoutines(bool isEndOfFrame);
    // Called by a routine as it begins to wait for the end of the frame.
    void awaitEndOfFrame(std::shared_ptr<RunningRoutine> routine) { m_endOfFrame.push_back(std::move(routine)); }
    void destroyDoomed();
    void announcePause(bool isPaused);
    void announceQuit();

private:
    friend class Component;
    friend class Object;

    void enlist(Component& component);
    void delist(Component& component);
    void closeGaps(std::size_t pass);
    static void finish(Object& object);
    static void destroyNow(Object& object);
    static void destroyNow(Component& component);

    std::unique_ptr<Object> m_root;
    // In the order they became live. One that leaves makes a gap, so that a pass can go on.
    std::array<std::vector<Component*>, passCount> m_passes;
    std::array<bool, passCount> m_hasGaps{};
    std::vector<Ref<Component>> m_unstarted;
    std::vector<std::shared_ptr<RunningRoutine>> m_routines;
    std::uint64_t m_routinesStarted = 0;
    // The few that wait for the end of the frame, so that it need not look at all the others again.
    std::vector<std::shared_ptr<RunningRoutine>> m_endOfFrame;
    std::vector<Ref<Object>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
};

} // namespace Engine
