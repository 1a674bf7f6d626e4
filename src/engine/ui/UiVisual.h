#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/UiRect.h"

namespace Engine {

// What an Image and a Label share: they fill their object's rect, have a colour and can be hit by a pointer.
class UiVisual : public Drawable {
public:
    static void describe(Fields<UiVisual>& f) { f("color", &UiVisual::color)("takesHits", &UiVisual::takesHits); }

    Color color;
    bool takesHits = true;

private:
    void onCreated() override { object().addRect(); }
};

} // namespace Engine
