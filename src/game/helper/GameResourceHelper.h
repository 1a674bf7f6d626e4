#pragma once

#include "game/common/ResourceIds.h"
#include "game/table/GameTable.h"
#include "zelnor/resource/ResourceHelper.h"

namespace Engine {
class Image;
}

namespace Game {

class AttackRangeIndicator;
class HealingZone;
class ObstaclePointData;
class ReactiveMonsterSpawnZone;

// Assets by resource id, and the icons of the game's enums. An id without a row is logged and answered with null.
class GameResourceHelper : public ResourceHelper {
public:
    static Ref<GameResourceHelper> getInstance() { return ResourceHelper::getInstance<GameResourceHelper>(); }

    using ResourceHelper::getSprite;
    using ResourceHelper::instantiate;
    using ResourceHelper::loadSprite;
    using ResourceHelper::loadTexture;

    template <class T>
    Ref<T> instantiate(IntKey resourceId) {
        const auto path = pathOf(resourceId);
        return path ? ResourceHelper::instantiate<T>(*path) : nullptr;
    }
    static Asset<Sprite> loadSprite(IntKey resourceId);
    static Asset<Texture> loadTexture(IntKey resourceId);
    // The JSON of the stage's map; empty, with an error logged, when there is none.
    static std::string loadMapData(int stageId);

    Ref<AttackRangeIndicator> loadAttackRangeIndicator(Ref<Object> parent, float attackRange);
    Ref<HealingZone> loadHealingZone(Ref<Object> parent, int healingZoneId, Vec3 position);
    Ref<ReactiveMonsterSpawnZone> loadReactiveMonsterSpawnZone(Ref<Object> parent, Vec3 position);
    void loadMapObstacle(Ref<Object> parent, const ObstaclePointData& pointData);

    // Id 0 is no sprite, and no error.
    Asset<Sprite> getSprite(int spriteId);
    Asset<Sprite> getSprite(eResource spriteId) { return getSprite(toInt(spriteId)); }
    void setSprite(Image& image, IntKey spriteId, bool isSetNativeSize);

    // Null for a value that has no icon.
    Asset<Sprite> getSprite(eCurrency currencyType);
    Asset<Sprite> getSprite(eOrderType orderType);
    Asset<Sprite> getSprite(eAttackType attackType);
    Asset<Sprite> getSprite(eStat statType);
    void getSprite(eCardType cardType, Asset<Sprite>& nameBg, Asset<Sprite>& bg);
    Asset<Sprite> getMonsterTypeBg(eMonsterType monsterType);
    // Any other value counts as the normal grade.
    Asset<Sprite> getGradeBg(eGrade grade);
    Asset<Sprite> getGradeAlphabet(eGrade grade);

private:
    static std::optional<std::string> pathOf(int resourceId);
};

} // namespace Game
