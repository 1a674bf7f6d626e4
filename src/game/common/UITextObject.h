#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace Game {
using namespace Engine;

// A text and the object that is shown and hidden with it.
struct UITextObject {
    static void describe(Fields<UITextObject>& f) {
        f("gameObject", &UITextObject::gameObject)("text", &UITextObject::text);
    }

    Ref<Object> gameObject;
    Ref<Label> text;
};

} // namespace Game
