#pragma once

#include "zelnor/motion/move/BaseMove.h"
#include "zelnor/pool/PoolObject.h"
#include "zelnor/ui/core/UICallback.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Zelnor {

// Flies a number of small objects from one object to another, each after its own delay. Make it with make_shared, set
// it up and run it once. It outlives its caller, so bind its callbacks to their owner; a scene change ends it silently.
class UIGetItemEvent : public UIEvent, public std::enable_shared_from_this<UIGetItemEvent> {
public:
    void run();
    float getRunDelay() const;

    void setStartObject(Ref<Object> startObject) { m_startObject = startObject; }
    void setDestObject(Ref<Object> destObject) { m_destObject = destObject; }
    void setEventCount(int eventCount) { m_eventCount = eventCount; }
    // The least and the most seconds.
    void setRunDelay(Vec2 runDelay) { m_runDelay = runDelay; }
    void setCompleteCallback(UICallback callback) { m_completeCallback = std::move(callback); }
    void setRunDelayCallback(UICallback callback) { m_runDelayCallback = std::move(callback); }
    // Gets the number of arrivals so far. An item that cannot be made, or is destroyed on its way, counts as arrived.
    void setOneEventEndCallback(std::function<void(int)> callback) { m_oneEventEndCallback = std::move(callback); }
    Ref<Object> parent() const { return m_parent; }
    void setParent(Ref<Object> parent) { m_parent = parent; }

    bool isUnscaledTime = false;

protected:
    // Calls back once, with null when there is no object to be had.
    virtual void createEventObject(PopCallback<PoolObject> callback) = 0;
    virtual std::shared_ptr<BaseMove> createMover() = 0;

private:
    struct Flight;

    static Routine coRuns(std::shared_ptr<UIGetItemEvent> self);
    static Routine coRun(std::shared_ptr<UIGetItemEvent> self);
    Routine coWait(float seconds) const;
    void launch(const std::shared_ptr<Flight>& flight, Ref<PoolObject> item);
    void arrive(Flight& flight);

    Ref<Object> m_startObject;
    Ref<Object> m_destObject;
    int m_eventCount = 0;
    int m_completeEventCount = 0;
    Vec2 m_runDelay{0};
    UICallback m_completeCallback;
    UICallback m_runDelayCallback;
    std::function<void(int)> m_oneEventEndCallback;
    Ref<Object> m_parent;
};

} // namespace Zelnor
