#include "game/ui/common/hud/UIValueHuds.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/MonsterTables.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIDamageHud);
REGISTER_COMPONENT(UIMineMineralHud);
REGISTER_COMPONENT(UIDropMineralHud);

namespace {

// The parts of [min, max] that no interval covers, in order.
std::vector<std::pair<float, float>> freeParts(float min, float max, std::vector<std::pair<float, float>> taken) {
    std::ranges::sort(taken);
    std::vector<std::pair<float, float>> parts;
    float from = min;
    for (const auto& [start, end] : taken) {
        if (start > from)
            parts.emplace_back(from, std::min(start, max));
        from = std::max(from, end);
        if (from >= max)
            break;
    }
    if (from < max)
        parts.emplace_back(from, max);
    std::erase_if(parts, [](const auto& part) { return part.second <= part.first; });
    return parts;
}

// Right beside a number already there, at the end of the longest part, so that the numbers of one place make one row
// and what is left of the range stays in as few pieces as it can. The wanted place itself when nothing is in the way.
float placeBeside(const std::vector<std::pair<float, float>>& parts, float min, float max, float wanted) {
    const auto longest = std::ranges::max_element(parts, {}, [](const auto& part) { return part.second - part.first; });
    const auto [start, end] = *longest;
    if (start <= min && end >= max)
        return wanted;
    if (start <= min)
        return end;
    if (end >= max)
        return start;
    return std::abs(start - wanted) < std::abs(end - wanted) ? start : end;
}

} // namespace

void UIDamageHud::initialize(Ref<Object> parent, Ref<Object> positionObject, int damage) {
    m_value->text = std::to_string(damage);
    m_textSize = m_value->preferredSize();
    setLocalOffset(0, 0, 0);
    UIGameHud::initialize(parent, positionObject);
    const Vec2 landing = object().rect().anchoredPosition();
    const float offset = drawOffset(landing);
    setLocalOffset(offset, 0, 0);
    object().rect().setAnchoredPosition(landing + Vec2(offset, 0));
}

Rect UIDamageHud::drawnBox() const {
    const Vec2 at = object().rect().anchoredPosition() + Vec2(m_value->object().localPosition());
    return Rect::around(at, m_textSize);
}

// From the settings' range, but clear of the numbers that rise at the same height, so that no two touch. All rise
// alike, so those that do not stand at its height now never will. Where the range has no room left, anywhere in it.
float UIDamageHud::drawOffset(Vec2 landing) const {
    const fMinMax range = GameSettings::instance()->common().damageHudRandomOffsetRangeX;
    const Rect own = Rect::around(landing + Vec2(m_value->object().localPosition()), m_textSize);
    // A gap of two outlines, so that the inks of two numbers never run together.
    const float apart = 2 * m_value->outlineWidth;
    std::vector<std::pair<float, float>> taken;
    // The numbers that rise now, and no more than their pool holds: not the many huds beside them.
    if (const UIHudContainer* rising = UIHelper::instance()->hudHelper().find<UIDamageHud>())
        for (const auto& [id, hud] : rising->hudes()) {
            const auto other = hud.as<UIDamageHud>();
            if (!other || other.get() == this)
                continue;
            const Rect box = other->drawnBox();
            if (std::abs(box.centre().y - own.centre().y) >= (box.size().y + own.size().y) / 2 + apart)
                continue;
            const float reach = (box.size().x + own.size().x) / 2 + apart;
            taken.emplace_back(box.centre().x - own.centre().x - reach, box.centre().x - own.centre().x + reach);
        }
    const auto parts = freeParts(range.min, range.max, std::move(taken));
    return parts.empty() ? range.value() : placeBeside(parts, range.min, range.max, range.value());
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
