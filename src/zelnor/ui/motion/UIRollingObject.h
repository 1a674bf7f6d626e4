#pragma once

#include "engine/scene/Object.h"

namespace Zelnor {

using namespace Engine;

// Slides one of the mask's two children out and the other in. The three children of `m_position` mark the exit, the
// shown place and the entry.
class UIRollingObject : public Component {
public:
    static void describe(Fields<UIRollingObject>& f);
    static int getOtherObjectIndex(int objectIndex) { return 1 - objectIndex; }

    void onCreated() override;
    void onStarted() override { immediatelyRolling(0); }

    void onClick() { rolling(); }
    // Ignored during a roll.
    void rolling();
    void immediatelyRolling(int objectIndex);

private:
    Routine coRolling();

    float m_rollingTime = 0.2f;
    Ref<Object> m_mask;
    Ref<Object> m_position;
    std::vector<Ref<Object>> m_positions;
    std::vector<Ref<Object>> m_objects;
    int m_activeObjectIndex = 0;
    RoutineHandle m_coRolling;
};

} // namespace Zelnor
