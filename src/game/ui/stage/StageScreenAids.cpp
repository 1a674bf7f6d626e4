#include "game/ui/stage/StageScreenAids.h"

#include "game/entity/EntityHelper.h"
#include "game/entity/character/Hero.h"
#include "game/settings/GameOptionHelper.h"
#include "game/table/GameTableHelper.h"
#include "zelnor/routine/CoroutineHelper.h"

namespace Game {

eStageLayout chosenStageLayout() {
    return GameOptionHelper::instance().gameOption()->stageLayout();
}

int gameSettingValue(GameSettingRow::eType type) {
    return GameTableHelper::instance().findRow(type)->toIntValue();
}

Ref<Hero> findLivingHero() {
    const Ref<Hero> hero = EntityHelper::instance()->getHero();
    return Entity::checkIsDead(hero) ? nullptr : hero;
}

std::string formatWholeSeconds(double totalSecond, int, int, int, int) {
    return std::to_string(static_cast<int>(totalSecond));
}

std::string formatSecondsPart(double, int, int, int, int second) {
    return std::to_string(second);
}

Routine coPulse(Ref<Object> object, float scale, float time) {
    const auto changeType = CoroutineHelper::createTimeType(time);
    const auto setScale = [&](float value, bool) { object->setLocalScale({value, value, object->localScale().z}); };
    co_await CoroutineHelper::coChangeValue(object->localScale().x, scale, changeType, setScale);
    co_await CoroutineHelper::coChangeValue(scale, 1.f, changeType, setScale);
}

} // namespace Game
