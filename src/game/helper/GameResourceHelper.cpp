/*
 * Finds assets by resource id and picks the icons that stand for enum values. An id is turned into
 * a path by pathOf(), and the path goes to the base class's overload of the same name. Most enum
 * lookups compute an id with idInRun() and pass it to getSprite(int), where 0 quietly gives null,
 * so a value without an icon causes no error. This arithmetic relies on the enums and the resource
 * ids being in the same order.
 */
#include "game/helper/GameResourceHelper.h"

#include "engine/ui/Image.h"
#include "game/entity/model/AttackRangeIndicator.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {

REGISTER_COMPONENT(GameResourceHelper);

namespace {

// The values from `first` to `last` have consecutive ids that begin with `firstId`; any other has none.
template <class E>
int idInRun(E value, E first, E last, eResource firstId) {
    // If `first` were 2, `last` 5 and `firstId` 500, the value 4 would give 500 + 4 - 2 = 502, and
    // 6 would give 0. An enumerator put into the middle of a run needs a resource id at the same
    // place, or every later value gets its neighbour's icon.
    return value >= first && value <= last ? toInt(firstId) + toInt(value) - toInt(first) : 0;
}

int gradeId(eGrade grade, eResource normalId) {
    const int id = idInRun(grade, eGrade::Normal, eGrade::Mythic, normalId);
    // A grade outside the run comes back as 0, which would mean no sprite, so the normal grade's
    // id takes its place.
    return id != 0 ? id : toInt(normalId);
}

} // namespace

std::optional<std::string> GameResourceHelper::pathOf(int resourceId) {
    return GameTableHelper::instance().getResourcePath(resourceId);
}

// Unlike getSprite(int), this makes no exception for id 0, which is looked up like any other id.
Asset<Sprite> GameResourceHelper::loadSprite(IntKey resourceId) {
    const auto path = pathOf(resourceId);
    return path ? loadSprite(*path) : nullptr;
}

Asset<Texture> GameResourceHelper::loadTexture(IntKey resourceId) {
    const auto path = pathOf(resourceId);
    return path ? loadTexture(*path) : nullptr;
}

std::string GameResourceHelper::loadMapData(int stageId) {
    const auto stage = rowOf<StageRow>(stageId);
    const auto format = pathOf(toInt(eResource::MapDataPath));
    if (!stage || !format)
        return {};
    // The path is itself kept as a resource row: a format that takes the chapter id first and the
    // stage number second. The extension is added only for reading, so the path in the log lacks
    // it.
    const std::string path = formatText(*format, stage->chapterId(), stage->stageNumber());
    const auto text = service<Resources>().readText(path + ".json");
    Logx::trace("Map Data : {0}", path);
    Logx::assertTrue(text.has_value(), "Failed loadObject(), {0} is not found", path);
    return text.value_or("");
}

Asset<Sprite> GameResourceHelper::getSprite(int spriteId) {
    const auto path = spriteId != 0 ? pathOf(spriteId) : std::nullopt;
    return path ? getSprite(*path) : nullptr;
}

void GameResourceHelper::setSprite(Image& image, IntKey spriteId, bool isSetNativeSize) {
    // The sprite is assigned even when it is null, which clears the image's earlier one. The size
    // is then left alone, as there is nothing to take it from.
    image.sprite = getSprite(spriteId.value);
    if (isSetNativeSize && image.sprite)
        image.setNativeSize();
}

Asset<Sprite> GameResourceHelper::getSprite(eCurrency currencyType) {
    return getSprite(idInRun(currencyType, eCurrency::Mineral, eCurrency::Gem, eResource::IconMineral));
}

Asset<Sprite> GameResourceHelper::getSprite(eOrderType orderType) {
    switch (orderType) {
    case eOrderType::Gem: return getSprite(eResource::IconGem);
    case eOrderType::Gold: return getSprite(eResource::IconGold);
    case eOrderType::Ad: return getSprite(eResource::IconAds);
    default: return nullptr;
    }
}

Asset<Sprite> GameResourceHelper::getSprite(eAttackType attackType) {
    return getSprite(idInRun(attackType, eAttackType::Melee, eAttackType::Ranged, eResource::IconAttackTypeMelee));
}

Asset<Sprite> GameResourceHelper::getSprite(eStat statType) {
    // These two stats have icons of their own outside the run that begins at IconHp, so they are
    // picked out before the arithmetic. Other stats outside Health to AttackSpeed end as null.
    switch (statType) {
    case eStat::MinerCount: return getSprite(eResource::IconMiner);
    case eStat::MineSpeed: return getSprite(eResource::IconMspd);
    default: return getSprite(idInRun(statType, eStat::Health, eStat::AttackSpeed, eResource::IconHp));
    }
}

void GameResourceHelper::getSprite(eCardType cardType, Asset<Sprite>& nameBg, Asset<Sprite>& bg) {
    // Two parallel runs of ids, one for each result. A card type outside the range sets both to
    // null, overwriting what the caller passed in.
    nameBg =
        getSprite(idInRun(cardType, eCardType::Encourage, eCardType::NormalSpecial, eResource::EncourageCardNameBg));
    bg = getSprite(idInRun(cardType, eCardType::Encourage, eCardType::NormalSpecial, eResource::EncourageCardBg));
}

Asset<Sprite> GameResourceHelper::getMonsterTypeBg(eMonsterType monsterType) {
    return getSprite(idInRun(monsterType, eMonsterType::Normal, eMonsterType::Boss, eResource::MonsterNormalTypeBg));
}

Asset<Sprite> GameResourceHelper::getGradeBg(eGrade grade) {
    return getSprite(gradeId(grade, eResource::ItemBg_Normal));
}

Ref<AttackRangeIndicator> GameResourceHelper::loadAttackRangeIndicator(Ref<Object> parent, float attackRange) {
    // Null when the template could not be instantiated, and the caller gets that null back.
    const auto indicator = instantiate<AttackRangeIndicator>(eResource::AttackRangeIndicator);
    if (indicator) {
        GraphicHelper::setParent(parent, indicator->object());
        indicator->setAttackRange(attackRange);
    }
    return indicator;
}

Asset<Sprite> GameResourceHelper::getGradeAlphabet(eGrade grade) {
    return getSprite(gradeId(grade, eResource::Item_Grade_C));
}

} // namespace Game
