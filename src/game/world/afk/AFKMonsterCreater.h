#pragma once

#include "engine/scene/Object.h"

namespace Game {

using namespace Engine;

// Makes the monster of each round, and widens the view for a boss.
class AFKMonsterCreater : public Component {
public:
    static void describe(Fields<AFKMonsterCreater>& f) {
        f("m_monsterPosition", &AFKMonsterCreater::m_monsterPosition);
    }

    void loadMonster(int round);

private:
    void changeOrthographicSize(bool isBoss);
    static Routine coChangeOrthographicSize(bool isBoss);

    Ref<Object> m_monsterPosition;
};

} // namespace Game
