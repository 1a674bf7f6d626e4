/*
 * Opens a small description pop-up at a given object and takes it away again. The static-looking
 * entry point belongs to GameUIHelper: it creates the panel, parents it and initializes it. From
 * then on onFrame watches the pointer, starts the closing motion, and the animation's end event
 * destroys the object.
 */
#include "game/ui/lobby/equipment/UIEquipmentInfoPanel.h"

#include "engine/input/Input.h"
#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIEquipmentInfoPanel);

void GameUIHelper::openEquipmentInfoPanel(int itemId, std::int64_t itemCount, Ref<Object> positionObject) {
    // Items of other types open nothing.
    if (!rowOf<ItemRow>(itemId)->isType(eItem::Equipment))
        return;
    const auto panel =
        GameResourceHelper::getInstance()->instantiate<UIEquipmentInfoPanel>(eResource::UIEquipmentInfoPanel);
    // Must come before initialize, which measures the parent to keep the panel inside it.
    setParent(canvasGroup().getSafeArea(eUILayer::Top), panel->object(), SetParentOption::notFullAndReset());
    panel->initialize(itemId, itemCount, positionObject->position());
}

void UIEquipmentInfoPanel::describe(Fields<UIEquipmentInfoPanel>& f) {
    using Self = UIEquipmentInfoPanel;
    f("m_item", &Self::m_item)("m_name", &Self::m_name)("m_desc", &Self::m_desc);
    f.method("onAnimationCloseEndEvent", &Self::onAnimationCloseEndEvent);
}

void UIEquipmentInfoPanel::initialize(int itemId, std::int64_t itemCount, Vec3 position) {
    object().setPosition(position);
    keepInsideParent();
    const auto row = rowOf<ItemRow>(itemId);
    m_item->initialize(itemId, itemCount);
    m_name->text = StringHelper::get(row->nameId());
    m_desc->text = StringHelper::get(row->descId());
    m_isOpened = true;
}

void UIEquipmentInfoPanel::keepInsideParent() {
    const Rect room = object().parent()->rect().bounds();
    const Rect own = object().rect().bounds();
    // The limits are the positions at which the edges meet. With a parent from -500 to 500 and a
    // panel from -100 to 100, x may run from -400 to 400, so 450 becomes 400.
    const Vec2 position = glm::clamp(Vec2(object().localPosition()), room.min - own.min, room.max - own.max);
    object().setLocalPosition(Vec3(position, 0));
}

void UIEquipmentInfoPanel::onFrame() {
    if (!m_isOpened || !service<Input>().isPointerHeld())
        return;
    // Cleared at once so that a pointer held over several frames starts the closing motion a
    // single time.
    m_isOpened = false;
    setMotion(eMotion::Close);
}

} // namespace Game
