#pragma once

#include "engine/scene/Object.h"
#include "game/entity/EntityTypes.h"

namespace Game {

// The ring that shows how far a unit reaches.
class AttackRangeIndicator : public Component {
public:
    static void describe(Fields<AttackRangeIndicator>& f) { f("m_content", &AttackRangeIndicator::m_content); }

    void setAttackRange(float range) { m_content->setLocalScale({range, range, 1}); }

private:
    // Drawn with a radius of 1.
    Ref<Object> m_content;
};

} // namespace Game
