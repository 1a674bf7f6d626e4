/*
 * Shared drawing helpers for heroes: a pooled model, a stat value and a skill description. The
 * model arrives through a callback, so the figure may be empty for a while after loadModel.
 */
#include "game/ui/lobby/hero/UnitDisplay.h"

#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/SkillTables.h"
#include "game/text/StringHelper.h"

namespace Game {

void UnitFigure::loadModel(Component& owner, Ref<Object> parent, int skeletonGraphicId) {
    // The figure keeps one model, so the previous one is released before another is requested.
    disposeModel();
    GamePoolHelper::getInstance()->popSkeletonUiModel(
        parent, skeletonGraphicId, boundTo(&owner, [this](Ref<PoolObject> model) { m_model = model; }));
}

void UnitFigure::disposeModel() {
    // The reference is cleared before the release, so a second call finds nothing to dispose.
    if (const Ref<PoolObject> model = std::exchange(m_model, {}))
        model->Dispose();
}

void UnitStat::show(const LocalStats& stats, bool isAnimation) const {
    if (const auto text = stats.getValue(statType))
        value->setValue(*text, false, isAnimation);
    else
        setEmpty();
}

void UnitStat::setEmpty() const {
    // A count still running could otherwise write over the dash.
    value->stopChangeValue();
    value->setValueText("-");
}

void HeroSkillInfo::describe(Fields<HeroSkillInfo>& f) {
    using Self = HeroSkillInfo;
    f("name", &Self::name)("desc", &Self::desc)("coolTime", &Self::coolTime)("icon", &Self::icon);
}

void HeroSkillInfo::setSkill(int skillId) const {
    const auto row = rowOf<SkillRow>(skillId);
    name->text = StringHelper::get(row->nameId());
    desc->text = StringHelper::get(row->descId());
    coolTime->text = StringHelper::get("cool_time_value", row->coolDown());
    icon->sprite = GameResourceHelper::getInstance()->getSprite(row->iconId());
}

} // namespace Game
