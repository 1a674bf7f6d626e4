/*
 * Runs the rounds of the idle mode, one case for each state. Init leads straight to Ready, a
 * request starts Battle, and after a Respite the next Battle begins by itself; Fail returns to
 * Ready after a delay, while Result waits for a request. The cases share the world scene, its
 * screen and the global entity and round helpers. They change state directly through setCase, so
 * accepts lists only the changes that may be asked for from outside.
 */
#include "game/world/afk/AFKSceneStateMachine.h"

#include "game/common/SoundIds.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/character/Hero.h"
#include "game/goal/MoveGoals.h"
#include "game/helper/GameSoundHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AFKTables.h"
#include "game/ui/afk/UIAFKRound.h"
#include "game/ui/afk/UIAFKScene.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/world/afk/AFKHelper.h"
#include "game/world/afk/AFKScene.h"
#include "zelnor/time/UpdateTimer.h"

namespace Game {

namespace {

// How long Fail lasts before Ready, in the unit of update's dt.
constexpr float failTime = 3;

// Looks up the world and the screen once, so both must exist before the cases are initialized:
// world() and ui() dereference them unchecked.
class AFKSceneStateCase : public StateMachineCase {
public:
    void initialize(StateMachine& stateMachine) override {
        StateMachineCase::initialize(stateMachine);
        m_world = WorldScene::instance<AFKScene>();
        m_ui = UIScene::instance<UIAFKScene>();
    }

protected:
    AFKScene& world() const { return *m_world; }
    UIAFKScene& ui() const { return *m_ui; }

    // Reaches only monsters that have already joined the entities; one still waiting to join needs
    // a later call.
    static void removeMonsters() {
        const auto entities = EntityHelper::instance();
        for (const Uuid uuid : entities->findUuids(eEntity::Monster))
            entities->addRemoveEntity(uuid);
    }

private:
    Ref<AFKScene> m_world;
    Ref<UIAFKScene> m_ui;
};

class AFKSceneStateInitCase : public AFKSceneStateCase {
    void begin(const Args&) override {
        world().beginInit();
        // Goes past accepts, which would allow Ready only from Result.
        setCase(eAFKSceneState::Ready);
    }
};

class AFKSceneStateReadyCase : public AFKSceneStateCase {
    void begin(const Args&) override {
        // Runs again on every entry, from Init, Fail or Result, and before the world and the
        // screen begin their part.
        AFKHelper::instance().initialize();
        world().beginReady();
        ui().beginReady();
    }
};

class AFKSceneStateBattleCase : public AFKSceneStateCase {
    void begin(const Args&) override {
        // Nothing returns to an earlier case, and the rounds have no end.
        m_stateMachine->clearCaseStack();
        world().beginBattle();
    }

    // The case does not look for its own end. Respite, Fail and Result come as requests.
    void update(float dt) override { EntityHelper::instance()->update(dt); }
};

class AFKSceneStateRespiteCase : public AFKSceneStateCase {
    void begin(const Args&) override {
        // The hero may have fallen together with the monster.
        if (const auto hero = EntityHelper::instance()->getHero(); !Entity::checkIsDead(hero))
            hero->addGoal(
                std::make_shared<MoveToPositionGoal>(world().heroPosition(), [hero] { hero->setDirection(1.f); }));
        m_timer.initialize(tableOf<AFKSettingTable>().getFloatValue(AFKSettingRow::eType::RespiteTime));
    }

    void update(float dt) override {
        // The entities still get this frame's step when the timer has just asked for the next
        // round.
        if (m_timer.update(dt))
            setCase(eAFKSceneState::Battle);
        EntityHelper::instance()->update(dt);
    }

    UpdateTimer m_timer;
};

// Keeps the emptied field running for a while. Of the outside requests only Result is accepted
// meanwhile.
class AFKSceneStateFailCase : public AFKSceneStateCase {
    void begin(const Args&) override {
        removeMonsters();
        m_timer.initialize(failTime);
    }

    void update(float dt) override {
        if (m_timer.update(dt))
            setCase(eAFKSceneState::Ready);
        EntityHelper::instance()->update(dt);
    }

    UpdateTimer m_timer;
};

class AFKSceneStateResultCase : public AFKSceneStateCase {
    void begin(const Args&) override {
        removeMonsters();
        const auto data = GameUIHelper::makeWindowData<UIAFKRoundResultWindowData>(
            eResource::UIAFKResultWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None);
        // The round number comes from the helper, the time and the gold from the screen's round
        // display. All must be in the record before the window opens.
        data->round = AFKHelper::instance().round();
        data->playTime = ui().round().playTime();
        data->acquiredGold = ui().round().acquiredGold();
        GameUIHelper::getInstance()->openGameWindow(data);
        GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::IdleEnd));
    }

    void update(float dt) override {
        // Again, for a monster that was still waiting to join when the player stopped.
        removeMonsters();
        EntityHelper::instance()->update(dt);
    }
};

} // namespace

bool AFKSceneStateMachine::accepts(eAFKSceneState from, eAFKSceneState to) {
    using enum eAFKSceneState;
    // Both count as fighting, so a run can fail or be stopped between two monsters too. A Respite
    // asked for after Fail is dropped, as from is no longer Battle, and a Fail after Result is
    // dropped because isFighting is false.
    const bool isFighting = from == Battle || from == Respite;
    switch (to) {
    case Ready: return from == Result;
    // Respite gets here by its own timer, so a request counts only in Ready.
    case Battle: return from == Ready;
    case Respite: return from == Battle;
    case Fail: return isFighting;
    case Result: return isFighting || from == Fail;
    default: return false;
    }
}

void AFKSceneStateMachine::initialize() {
    using enum eAFKSceneState;
    addCase<AFKSceneStateInitCase>(Init);
    addCase<AFKSceneStateReadyCase>(Ready);
    addCase<AFKSceneStateBattleCase>(Battle);
    addCase<AFKSceneStateFailCase>(Fail);
    addCase<AFKSceneStateRespiteCase>(Respite);
    addCase<AFKSceneStateResultCase>(Result);
}

} // namespace Game
