/*
 * Declares the detail view of one selected unit, for soldiers and towers alike. initialize fixes
 * the type and shows the matching parts, and messages then bring selections, emptying and
 * replacements to the private handlers. The public button handlers act on the same stored id, in
 * the preset that m_organize shows.
 */
#pragma once

#include "game/common/EntityEnums.h"
#include "game/ui/common/currency/UIOutOfCurrencyButton.h"
#include "game/ui/lobby/hero/UnitDisplay.h"
#include "zelnor/ui/button/UIInteractableButton.h"

namespace Game {

class LocalSoldier;
class UIEntityOrganize;

// The unit that is selected in the collection, with the buttons that put it into the shown preset and train it.
class UIEntityOrganizeSelectObject : public UIComponent {
public:
    // The equip button with its two looks. show changes the picture and the text; whether the
    // button can be pressed is set separately by the owner.
    struct Regist {
        static void describe(Fields<Regist>& f);

        void show(bool isRegisted) const;

        Asset<Sprite> registSprite;
        Asset<Sprite> unregistSprite;
        Ref<Image> image;
        Ref<Label> text;
        Ref<UIInteractableButton> button;
    };
    struct Upgrade {
        static void describe(Fields<Upgrade>& f) { f("rootObject", &Upgrade::rootObject)("button", &Upgrade::button); }

        Ref<Object> rootObject;
        Ref<UIOutOfCurrencyButton> button;
    };
    struct Tower {
        static void describe(Fields<Tower>& f) {
            f("rootObject", &Tower::rootObject)("regist", &Tower::regist)("model", &Tower::model);
        }

        Ref<Object> rootObject;
        Regist regist;
        Ref<Object> model;
    };
    // What a tower has, and its training.
    struct Soldier : Tower {
        static void describe(Fields<Soldier>& f) { f("upgrade", &Soldier::upgrade)("maxLevel", &Soldier::maxLevel); }

        Upgrade upgrade;
        Ref<Object> maxLevel;
    };
    // The energy cost of spawning, which is shown for soldiers and hidden for towers.
    struct EnergyForSpawn {
        static void describe(Fields<EnergyForSpawn>& f) {
            f("rootObject", &EnergyForSpawn::rootObject)("value", &EnergyForSpawn::value);
        }

        Ref<Object> rootObject;
        Ref<Label> value;
    };

    static void describe(Fields<UIEntityOrganizeSelectObject>& f);

    void onCreated() override;
    void Dispose() override;
    // The tutorial's first upgrade costs nothing.
    void initialize(eEntity entityType, bool isTutorialFreeGold);
    // Public because the window also calls it when the filter tab changes.
    void setEmpty();
    // With a full preset it starts replace mode.
    void onRegist();
    void onSoldierUpgrade();

private:
    void onSelect(eEntity entityType, int id);
    void onUnregist(eEntity entityType, int id);
    void onSetEmpty(eEntity entityType);
    void setTower();
    // m_id must already be this soldier's id. With isAnimation the stats are animated, as after an
    // upgrade.
    void setSoldier(const LocalSoldier& soldier, bool isAnimation);
    void setStats(const LocalStats& stats, bool isAnimation);
    void setRegisted(bool isRegisted);
    // -1 for the first free sit.
    void requestRegist(int sit);

    std::vector<UnitStat> m_stats;
    Ref<Label> m_attackType;
    Ref<Label> m_level;
    Ref<Label> m_name;
    Ref<Object> m_upgradeEffectParent;
    Tower m_tower;
    Soldier m_soldier;
    EnergyForSpawn m_energyForSpawn;
    // Asked for the preset index at each request, so no copy has to follow the tabs.
    Ref<UIEntityOrganize> m_organize;
    bool m_isTutorialFreeGold = false;
    eEntity m_entityType = eEntity::None;
    // Keeps its last value through setEmpty, so it does not tell whether a unit is shown.
    int m_id = 0;
    // Follows the replies for the selected unit; onRegist unequips when it is true and equips
    // otherwise.
    bool m_isRegisted = false;
    // One figure for either type, released when the view is emptied or disposed of.
    UnitFigure m_model;
};

} // namespace Game
