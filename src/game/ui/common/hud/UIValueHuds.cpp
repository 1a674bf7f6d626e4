#include "game/ui/common/hud/UIValueHuds.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/MonsterTables.h"

namespace Game {

REGISTER_COMPONENT(UIDamageHud);
REGISTER_COMPONENT(UIMineMineralHud);
REGISTER_COMPONENT(UIDropMineralHud);

void UIDamageHud::initialize(Ref<Object> parent, Ref<Object> positionObject, int damage) {
    setLocalOffset(GameSettings::instance()->common().damageHudRandomOffsetRangeX.value(), 0, 0);
    UIGameHud::initialize(parent, positionObject);
    m_value->text = std::to_string(damage);
}

void UIMineMineralHud::initialize(Ref<Object> parent, Ref<Object> positionObject, std::int64_t mineral) {
    UIGameHud::initialize(parent, positionObject);
    m_value->text = formatText("+{0}", mineral);
}

void UIDropMineralHud::describe(Fields<UIDropMineralHud>& f) {
    f("m_throwEventItemCount", &UIDropMineralHud::m_throwEventItemCount);
    f.method("onAnimationDropEvent", &UIDropMineralHud::onAnimationDropEvent);
}

void UIDropMineralHud::dropMineral() {
    GameLocalDataHelper::getInstance()->requestAddCurrency(eUICurrencyPosition::Main, eCurrency::Mineral,
                                                           rowOf<MonsterRow>(m_monsterId)->killRewardMineral(),
                                                           object(), m_throwEventItemCount);
}

} // namespace Game
