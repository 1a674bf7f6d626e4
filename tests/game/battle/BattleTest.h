#pragma once

#include "game/entity/EntityHelper.h"
#include "game/entity/building/Castle.h"
#include "game/entity/building/OurTower.h"
#include "game/entity/character/Hero.h"
#include "game/entity/character/Monster.h"
#include "game/entity/character/Soldier.h"
#include "game/helper/GameMsgHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/world/GameTest.h"

namespace Game {

// A real stage without its waves, on which a test sets up a small fight.
class BattleTest : public GameTest {
protected:
    static constexpr float dummyHealth = 100'000;
    static constexpr int site = 201;

    static EntityHelper& entities() { return *EntityHelper::instance(); }

    // Before enter().
    void setCell(const std::string& table, int id, std::string_view column, std::string_view value);
    // Ends with the field built and the battle not yet begun.
    void enter(int stageId = 3);
    void beginBattle();

    // These three stand still until they are hit or ordered. A dummy is a monster that cannot walk and barely hurts.
    Ref<Monster> addDummy(Vec2 position, float health = dummyHealth);
    Ref<Soldier> addSoldier(int soldierId, Vec2 position);
    Ref<Hero> addHero(Vec2 position);
    Ref<OurTower> deployTower(int towerId);
    void upgradeTower(Ref<OurTower> tower, int level);
    void takeCard(int cardId);

    static float lossOf(Ref<Agent> agent) { return agent->stats().maxHealth() - agent->stats().health(); }
    // Past any evasion.
    static void kill(Ref<Agent> agent, Uuid killer = 0) { agent->setDamage(1e9f, 20, killer); }
    static std::vector<Uuid> filed(eTeam team, eEntity type);

private:
    std::map<std::string, std::string> m_tables;
};

} // namespace Game
