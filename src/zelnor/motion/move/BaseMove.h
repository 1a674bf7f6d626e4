#pragma once

#include "zelnor/motion/move/MoveBoundary.h"
#include "zelnor/routine/CoroutineHelper.h"

namespace Zelnor {

// Carries one object to a destination over several frames. Make it with make_shared, set it up and call move(): it
// keeps itself alive while it runs, so wrap its callbacks in boundTo. It ends silently when its object is destroyed.
class BaseMove : public std::enable_shared_from_this<BaseMove> {
public:
    using ArriveCallback = std::function<void()>;
    // After each step, with the progress and where the object was before it.
    using MoveCallback = std::function<void(float t, Vec3 previousPosition)>;

    virtual ~BaseMove() = default;

    // Starts over, on CoroutineHelper or on `owner`.
    virtual void move();
    virtual void move(Component& owner);
    virtual void stop() { m_coMove.stop(); }

    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    Ref<Object> moveObject() const { return m_moveObject; }
    void setMoveObject(Ref<Object> moveObject) { m_moveObject = moveObject; }
    Vec3 startPosition() const { return m_startPosition; }
    void setStartPosition(Vec3 position) { m_startPosition = position; }
    Vec3 destPosition() const { return m_destPosition; }
    void setDestPosition(Vec3 position) { m_destPosition = position; }
    const ArriveCallback& arriveCallback() const { return m_arriveCallback; }
    void setArriveCallback(ArriveCallback callback) { m_arriveCallback = std::move(callback); }
    const MoveCallback& moveCallback() const { return m_moveCallback; }
    void setMoveCallback(MoveCallback callback) { m_moveCallback = std::move(callback); }
    void setMoveBoundary(std::shared_ptr<const MoveBoundary> boundary) { m_moveBoundary = std::move(boundary); }

    void checkBoundary(Vec3& position) const;
    bool isInBoundary(Vec3 position) const { return !m_moveBoundary || m_moveBoundary->isIn(position); }
    MoveBoundary::eCollision isCollision(Vec3 position) const;
    float getDeltaTime() const;

    bool isUnscaledTime = false;

protected:
    // The object exists in its first step.
    virtual Routine coMove() { co_await nextFrame(); }

    // Runs one of this mover's routines on CoroutineHelper, apart from coMove.
    CoroutineHelper::Data startApart(Routine routine);
    void reportMove(float t, Vec3 previousPosition) const;
    void reportArrival() const;

    // World units a second.
    float m_speed = 3;
    Ref<Object> m_moveObject;
    Vec3 m_startPosition;
    Vec3 m_destPosition;

private:
    void startOn(Component& host, Ref<Component> owner);

    ArriveCallback m_arriveCallback;
    MoveCallback m_moveCallback;
    CoroutineHelper::Data m_coMove;
    std::shared_ptr<const MoveBoundary> m_moveBoundary;
};

} // namespace Zelnor
