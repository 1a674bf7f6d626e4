#pragma once

#include "engine/assets/Template.h"
#include "zelnor/common/Logx.h"
#include "zelnor/ui/window/UIWidget.h"

namespace Zelnor {

// The template that a record names. Null, with an error, unless it exists and has a T at its top.
template <class T>
Asset<Template> findWidgetTemplate(const UIWidgetData& data) {
    Asset<Template> found = service<Resources>().find<Template>(data.resPath);
    if (found && found->prototype().get<T>())
        return found;
    Logx::error("Failed open {0}, \"{1}\" is no template of a {2}", data.name, data.resPath, typeName(typeid(T)));
    return nullptr;
}

} // namespace Zelnor
