/*
 * Supplies the icons of a throw and the movers that carry them. An icon is popped from a pool or
 * instantiated, dressed with its sprite, text and parent, and handed to the caller's callback. The
 * movers copy their settings from the event's public fields, so these must be set before the event
 * runs. When disposed of, an icon goes back through the pool object's own path or is destroyed.
 */
#include "game/ui/common/currency/UIGameGetThrowItemEvent.h"

#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/system/ResourceTables.h"
#include "zelnor/motion/move/BezierMove.h"
#include "zelnor/motion/move/RadialAndLinearMove.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIGetThrowItemEventObject);

void UIGetThrowItemEventObject::Dispose() {
    // An empty pool name means there is no pool to return to.
    if (poolName().empty())
        object().destroy();
    else
        PoolObject::Dispose();
}

void UIGetThrowItemEventObject::setIcon(int iconId) {
    if (iconId != 0 && m_icon)
        m_icon->sprite = GameResourceHelper::getInstance()->getSprite(iconId);
}

void UIGetThrowItemEventObject::setText(std::string text) {
    if (m_text)
        m_text->text = std::move(text);
}

void UIGameGetThrowItemEvent::createEventObject(PopCallback<PoolObject> callback) {
    using Icon = UIGetThrowItemEventObject;
    const Ref<Object> iconParent = parent() ? parent() : UIHelper::instance()->canvasGroup().getLastSafeArea();
    // Holds copies of the parent, id and text instead of the event itself, so it can still run
    // after the event has gone.
    const PopCallback<Icon> dress = [iconParent, iconId = iconId, text = text, callback](Ref<Icon> icon) {
        if (icon) {
            icon->setIcon(iconId);
            icon->setText(text);
            UIHelper::setParent(iconParent, icon->object(), SetParentOption::notFullAndReset());
        }
        // Called for a null icon too, so the caller also hears of a failure.
        callback(icon);
    };
    // No row gives a null icon, a pool id above 0 uses the pool, and 0 or less makes a new object.
    if (const auto resource = rowOf<ResourceRow>(m_resourceId); !resource)
        callback(nullptr);
    else if (resource->poolId() > 0)
        GamePoolHelper::getInstance()->pop<Icon>(m_resourceId, dress);
    else
        dress(GameResourceHelper::getInstance()->instantiate<Icon>(m_resourceId));
}

std::shared_ptr<BaseMove> UIGameGetRadialThrowItemEvent::createMover() {
    const auto mover = std::make_shared<RadialAndLinearMove>();
    mover->setSpeed(speed);
    mover->m_radialLength = radialLength;
    mover->m_radialAxis = radialAxis;
    mover->m_radialSmoothTime = radialSmoothTime;
    mover->m_radialMoveEndWait = radialMoveEndWait;
    mover->isUnscaledTime = isUnscaledTime;
    return mover;
}

std::shared_ptr<BaseMove> UIGameGetBezierThrowItemEvent::createMover() {
    const auto mover = std::make_shared<BezierMove>();
    mover->setSpeed(speed);
    mover->m_centerCurveScale = centerCurveScale;
    mover->m_centerPositionRate = centerPositionRate;
    mover->isUnscaledTime = isUnscaledTime;
    return mover;
}

} // namespace Game
