/*
 * Helpers for the stage's screen that look up options, settings and the hero, measure what takes
 * taps, write count-downs and pulse an object.
 */
#include "game/ui/stage/StageScreenAids.h"

#include "engine/scene/UiRect.h"
#include "engine/ui/UiVisual.h"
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

std::vector<Rect> controlBoxes(const std::vector<Ref<Object>>& roots, const Object& space, Vec2 largest) {
    std::vector<Rect> controls;
    for (const Ref<Object>& root : roots)
        for (const Ref<UiVisual>& visual : root->getAllInChildren<UiVisual>()) {
            if (!visual->takesHits || !visual->object().hasRect())
                continue;
            const Rect world = visual->object().rect().worldBounds();
            // Turning the corners into the other space can swap their order, so the smaller and
            // larger of each axis are picked again.
            const Vec2 a(space.toLocal({world.min, 0})), b(space.toLocal({world.max, 0}));
            const Rect local{glm::min(a, b), glm::max(a, b)};
            // Both sides must be smaller: with a largest of 1920 by 1080, a bar of 1920 by 100 is
            // left out.
            if (local.size().x < largest.x && local.size().y < largest.y)
                controls.push_back(local);
        }
    return controls;
}

// With 75.9 seconds left this gives "75", where formatSecondsPart would give "15".
std::string formatWholeSeconds(double totalSecond, int, int, int, int) {
    return std::to_string(static_cast<int>(totalSecond));
}

std::string formatSecondsPart(double, int, int, int, int second) {
    return std::to_string(second);
}

Routine coPulse(Ref<Object> object, float scale, float time) {
    const auto changeType = CoroutineHelper::createTimeType(time);
    // The reference to object stays valid across the waits, because the parameter lives in the
    // routine's own frame.
    const auto setScale = [&](float value, bool) { object->setLocalScale({value, value, object->localScale().z}); };
    // It sets out from the present x scale but ends at 1, whatever the scale was before.
    co_await CoroutineHelper::coChangeValue(object->localScale().x, scale, changeType, setScale);
    co_await CoroutineHelper::coChangeValue(scale, 1.f, changeType, setScale);
}

} // namespace Game
