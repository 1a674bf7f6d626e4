#include "engine/scene/World.h"

#include "engine/core/Prefetch.h"
#include "engine/scene/UiRect.h"

namespace Engine {
namespace {

struct PassHook {
    const char* name;
    void (Component::*call)();
};
constexpr std::array<PassHook, passCount> passHooks{{{"onFixedStep", &Component::onFixedStep},
                                                     {"onFrame", &Component::onFrame},
                                                     {"onAnimate", &Component::onAnimate},
                                                     {"onLateFrame", &Component::onLateFrame}}};

Object* findTagged(Object& parent, std::string_view tag) {
    for (int i = 0; i < parent.childCount(); ++i) {
        Object& child = parent.child(i);
        if (!child.isActive())
            continue;
        if (Object* found = child.tag() == tag ? &child : findTagged(child, tag))
            return found;
    }
    return nullptr;
}

} // namespace

World::World() : m_root(Object::makePrototype("")) {
    m_root->m_isWorldRoot = true;
    m_root->m_isActive = true;
}

Ref<Object> World::findByTag(std::string_view tag) const {
    return findTagged(*m_root, tag);
}

void World::instantiateChildren(const Object& scene) {
    const auto copy = scene.clone();
    std::vector<Component*> affected;
    for (auto& child : copy->m_children)
        m_root->adopt(std::move(child)).markActive(affected);
    for (Component* component : affected)
        component->settle();
}

void World::destroyScene() {
    for (const auto& object : m_root->m_children)
        if (object && !object->m_isKept)
            object->destroy();
    destroyDoomed();
}

void World::destroyEverything() {
    // The scene goes first: its hooks may still call on what lives for the whole run.
    destroyScene();
    while (m_root->childCount() > 0) {
        m_root->child(m_root->childCount() - 1).destroy();
        destroyDoomed();
    }
}

void World::enlist(Component& component) {
    if (!component.m_isStarted) {
        m_unstarted.emplace_back(component);
        return;
    }
    for (std::size_t pass = 0; pass < passCount; ++pass) {
        if (component.m_type->isInPass[pass] && component.m_passIndices[pass] < 0) {
            component.m_passIndices[pass] = static_cast<int>(m_passes[pass].size());
            m_passes[pass].push_back(&component);
        }
    }
}

void World::delist(Component& component) {
    for (std::size_t pass = 0; pass < passCount; ++pass) {
        if (const int index = std::exchange(component.m_passIndices[pass], -1); index >= 0) {
            m_passes[pass][index] = nullptr;
            m_hasGaps[pass] = true;
        }
    }
}

void World::closeGaps(std::size_t pass) {
    std::erase(m_passes[pass], nullptr);
    int index = 0;
    for (Component* component : m_passes[pass])
        component->m_passIndices[pass] = index++;
}

void World::startNewComponents() {
    while (!m_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(m_unstarted, {})) {
            if (!component || !component->m_isLive || std::exchange(component->m_isStarted, true))
                continue;
            enlist(*component);
            component->guarded("onStarted", [&] { component->onStarted(); });
        }
    }
}

void World::runPass(Pass pass) {
    startNewComponents();
    const auto index = static_cast<std::size_t>(pass);
    if (std::exchange(m_hasGaps[index], false))
        closeGaps(index);
    const PassHook& hook = passHooks[index];
    // Those that become live during the pass wait for the next one.
    std::vector<Component*>& components = m_passes[index];
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        // The components lie all over memory: fetching the next few while this one runs hides most of the wait.
        if (i + prefetchDistance < count)
            __builtin_prefetch(components[i + prefetchDistance]);
        if (Component* component = components[i])
            component->guarded(hook.name, [&] { (component->*hook.call)(); });
    }
}

void World::stepRoutines(bool isEndOfFrame) {
    if (isEndOfFrame) {
        // Those that wait again wait for the next frame's end. One may have begun to wait twice, stepped in between.
        auto waiting = std::exchange(m_endOfFrame, {});
        std::ranges::sort(waiting, {}, &RunningRoutine::number);
        const auto [first, last] = std::ranges::unique(waiting);
        waiting.erase(first, last);
        for (const auto& routine : waiting)
            routine->stepIfDue(true);
        return;
    }
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) {
        // Like the components, routines and their frames lie all over memory.
        fetchAhead(
            i, count, [&](std::size_t far) { __builtin_prefetch(m_routines[far].get()); },
            [&](std::size_t near) { m_routines[near]->prefetch(); });
        m_routines[i]->stepIfDue(isEndOfFrame);
    }
    std::erase_if(m_routines, [](const auto& routine) { return routine->hasEnded(); });
}

void World::destroyDoomed() {
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {}))
            if (component)
                destroyNow(*component);

        // Every hook runs before anything is freed, so that objects destroyed together can still see each other.
        const auto doomed = std::exchange(m_doomedObjects, {});
        for (const Ref<Object>& object : doomed)
            if (object)
                finish(*object);
        for (const Ref<Object>& object : doomed)
            if (object)
                destroyNow(*object);
    }
}

void World::finish(Object& object) {
    object.m_isDying = true;
    object.settle();
    for (Component* component : object.componentsOfTree(true))
        component->finish();
}

void World::destroyNow(Object& object) {
    // Again, for whatever the hooks have put under it meanwhile.
    finish(object);
    object.leaveParent();
}

void World::destroyNow(Component& component) {
    component.finish();
    std::erase_if(component.object().m_components, [&](const auto& owned) { return owned.get() == &component; });
}

void World::announcePause(bool isPaused) {
    for (Component* component : m_root->componentsOfTree(false))
        component->guarded("onAppPause", [&] { component->onAppPause(isPaused); });
}

void World::announceQuit() {
    for (Component* component : m_root->componentsOfTree(false))
        component->guarded("onAppQuit", [&] { component->onAppQuit(); });
}

} // namespace Engine
