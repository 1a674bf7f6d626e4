#pragma once

#include "engine/ui/Label.h"
#include "game/common/StatEnums.h"
#include "zelnor/pool/PoolObject.h"
#include "zelnor/ui/gauge/UIValue.h"

namespace Game {

using namespace Zelnor;

class LocalStats;

// The pooled figure that a panel shows of a hero, a soldier or a tower.
class UnitFigure {
public:
    // Takes the place of the one that is shown. The owner is the component of which this is a member.
    void loadModel(Component& owner, Ref<Object> parent, int skeletonGraphicId);
    void disposeModel();

private:
    Ref<PoolObject> m_model;
};

// A stat that a panel lists, with a number that can count up.
struct UnitStat {
    static void describe(Fields<UnitStat>& f) { f("statType", &UnitStat::statType)("value", &UnitStat::value); }

    void show(const LocalStats& stats, bool isAnimation) const;
    void setEmpty() const;

    eStat statType{};
    Ref<UIValue> value;
};

// What a hero's skill is and does.
struct HeroSkillInfo {
    static void describe(Fields<HeroSkillInfo>& f);

    void setSkill(int skillId) const;

    Ref<Label> name;
    Ref<Label> desc;
    Ref<Label> coolTime;
    Ref<Image> icon;
};

} // namespace Game
