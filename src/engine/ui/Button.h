#pragma once

#include "engine/scene/Handler.h"
#include "engine/ui/Control.h"

namespace Engine {

// Answers a click on its object or on one below it. The pressed look is made in drawing alone, so it leaves poses and
// colours to layouts and clips.
class Button : public Control {
public:
    static void describe(Fields<Button>& f);

    bool isPressed() const;
    void applyState(DrawList& list) const override;

    Handler onClick;
    Signal<> clicked;
    Color pressedTint{0.85f, 0.85f, 0.85f};
    // In UI units.
    float pressedDepth = 3;

private:
    void onPointerClick(const PointerEvent&) override;
};

} // namespace Engine
