#pragma once

namespace Engine {

class Object;

// Puts off writing the local poses of some objects until one of them is read or set. Nobody can tell the difference,
// so a run that draws nothing poses hardly any bones and still plays out the same.
class LazyPose {
public:
    void catchUp() {
        if (m_isDue) {
            m_isDue = false;
            writePose();
        }
    }

protected:
    ~LazyPose() = default;

    // False when another has the object already. Release it before going away.
    bool claim(Object& object);
    void release(Object& object);
    // `top` is at or above all the claimed objects.
    void markPoseDue(Object& top);
    virtual void writePose() = 0;

private:
    bool m_isDue = false;
};

} // namespace Engine
