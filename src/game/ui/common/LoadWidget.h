#pragma once

#include "game/helper/GameResourceHelper.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

// A new instance of that resource, placed at its parent's origin.
template <class T>
Ref<T> loadWidget(eResource resourceId, Ref<Object> parent) {
    const Ref<T> widget = GameResourceHelper::getInstance()->instantiate<T>(resourceId);
    UIHelper::setParent(parent, widget->object(), SetParentOption::notFullAndReset());
    return widget;
}

} // namespace Game
