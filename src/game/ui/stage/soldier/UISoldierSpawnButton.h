/*
 * Declares the spawn button together with the groups of scene objects it switches between. Each
 * group has a root object that is shown or hidden as a whole, and the groups for the soldier, the
 * lock and the empty place make up the faces of a sit. The owner initializes the button, then
 * passes in new energy and cards as they change.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ProgressEnums.h"
#include "zelnor/ui/button/UIInteractableButton.h"

namespace Game {

using namespace Zelnor;

// One sit of the line-up: a soldier who can be sent out for energy, an empty place, or a lock.
class UISoldierSpawnButton : public UIComponent {
public:
    struct Part {
        static void describe(Fields<Part>& f) { f("rootObject", &Part::rootObject); }

        Ref<Object> rootObject;
    };

    struct EnergyForSpawn : Part {
        static void describe(Fields<EnergyForSpawn>& f) { f("valueText", &EnergyForSpawn::valueText); }

        Ref<Label> valueText;
        // The price in energy, used both for the affordable count and for the spawn request.
        int value = 0;
    };

    // A short pulse of the icon after a successful spawn. By default it takes 0.1 and scales by
    // 1.1.
    struct IconSpawnScaleEffect {
        static void describe(Fields<IconSpawnScaleEffect>& f) {
            f("time", &IconSpawnScaleEffect::time)("scale", &IconSpawnScaleEffect::scale);
        }

        float time = 0.1f;
        float scale = 1.1f;
    };

    struct SpawnCount : Part {
        static void describe(Fields<SpawnCount>& f) { f("value", &SpawnCount::value); }

        Ref<Label> value;
    };

    struct Stats : Part {
        static void describe(Fields<Stats>& f) { f("health", &Stats::health)("attackPower", &Stats::attackPower); }

        Ref<Label> health;
        Ref<Label> attackPower;
    };

    struct Normal : Part {
        static void describe(Fields<Normal>& f);

        Ref<Image> icon;
        EnergyForSpawn energyForSpawn;
        Ref<UIInteractableButton> button;
        IconSpawnScaleEffect iconSpawnScaleEffect;
        SpawnCount spawnCount;
        Ref<Label> level;
        Stats stats;
    };

    struct Lock : Part {
        static void describe(Fields<Lock>& f) { f("stage", &Lock::stage); }

        Ref<Label> stage;
    };

    struct Empty : Part {
        static void describe(Fields<Empty>& f) {
            f("toolTip", &Empty::toolTip)("toolTipShowTime", &Empty::toolTipShowTime);
        }

        Ref<Object> toolTip;
        // How long the tooltip stays open; until it closes, further clicks on the empty sit are
        // ignored.
        float toolTipShowTime = 2;
    };

    static void describe(Fields<UISoldierSpawnButton>& f);

    void onCreated() override;
    // An id of 0 is an empty sit.
    void initialize(int soldierId, int soldierLevel, std::int64_t energy, int index, const std::vector<int>& cardIds);
    void onClick();

    // To be called whenever the energy changes, since the button does not follow it by itself.
    void calcEnableSpawnCount(std::int64_t energy);
    void setInteractable(bool isInteractable);
    void setStats(const std::vector<int>& cardIds);
    void showStats(bool isShow) { m_normal.stats.rootObject->setActive(isShow); }

    // The active state of the lock object is the only record of the lock, so hiding that object
    // for another reason would let clicks through.
    bool isLock() const { return m_lock.rootObject->isActiveSelf(); }

private:
    static eUnlockContentType indexToUnlockContentType(int index);

    void onUpdateSoldierSpawnCount(int soldierId);
    void setEmpty();
    void checkLock(int index);
    void setSoldierIcon(int soldierId);
    void setEnergyForSpawn(int soldierId);
    void setEnableSpawnCount(std::int64_t count);
    int summonCount() const;
    void setSpawnCount();
    void loadEmptyToolTip();
    void requestSpawnSoldier();
    void playIconSpawnScaleEffect();

    Normal m_normal;
    Lock m_lock;
    Empty m_empty;
    int m_soldierId = 0;
    int m_soldierLevel = 0;
    RoutineHandle m_coIconSpawnScaleEffect;
    // True from the opening of the tooltip until its close callback.
    bool m_isShowEmptyToolTip = false;
};

} // namespace Game
