#pragma once

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Drawable;
class Object;

// A piece of an object's behaviour. It is live while it is enabled and its object is active. Only the fields of its
// field list are copied when its object is instantiated.
// Laid out by cache lines, as a frame reads a few fields of many components.
class alignas(BlockPool::lineSize) Component : public Referent {
public:
    ~Component() override;

    // Not yet available in the constructor.
    Object& object() const { return *m_object; }
    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool isEnabled);
    bool isLive() const { return m_isLive; }
    // Removes this component from its object at the end of the frame.
    void destroyComponent();

    // Runs the first step now. The routine stops when the object is deactivated or the component destroyed; on an
    // inactive object it does not start.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    // Hooks, called by the engine in this order. An exception in one is logged and the frame goes on.
    // When the object first becomes active: inside instantiate, before the caller has parented it.
    virtual void onCreated() {}
    virtual void onEnabled() {}
    // Once, before the first onFrame and before it is first drawn.
    virtual void onStarted() {}
    virtual void onFixedStep() {}
    virtual void onFrame() {}
    // After the routines have stepped; for animation players.
    virtual void onAnimate() {}
    virtual void onLateFrame() {}
    virtual void onAppPause(bool /*isPaused*/) {}
    virtual void onAppQuit() {}
    virtual void onDisabled() {}
    // Only after onCreated. References to what is destroyed along with it still hold.
    virtual void onDestroyed() {}

    // Called on a template's prototype when all its fields are read. What it throws is reported with file and line.
    virtual void validate() {}
    // Spares the renderer a dynamic_cast for every component of every frame.
    virtual Drawable* asDrawable() { return nullptr; }

    const ComponentType& componentType() const { return *m_type; }
    const RecordType& fieldList() const { return m_type->fieldList(); }
    // The address that fieldList() describes.
    void* fieldOwner() { return dynamic_cast<void*>(this); }
    RecordType::Place findField(std::string_view name) { return fieldList().findField(fieldOwner(), name); }

    // Runs `action`; what it throws is logged as having happened in `what` of this component.
    template <class Action>
    void guarded(const char* what, Action&& action) const {
        logExceptions(action, [&] { return describePlace(what); });
    }

private:
    friend class Object;
    friend class World;

    // Calls the hooks that are due after a change of the object's or the component's state.
    void settle();
    void finish();
    std::string describePlace(const char* what) const;

    // What a frame reads first, beside the vtable; the rest of the class follows.
    Object* m_object = nullptr;
    bool m_isEnabled = true;
    bool m_isLive = false;
    bool m_isCreated = false;
    bool m_isStarted = false;
    bool m_isFinished = false;
    std::array<int, passCount> m_passIndices{-1, -1, -1, -1};
    const ComponentType* m_type = nullptr;
    std::vector<RoutineHandle> m_routines;
};

} // namespace Engine
