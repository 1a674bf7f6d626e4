#pragma once

#include "engine/ui/Label.h"
#include "game/ui/common/hud/UIGameHud.h"

namespace Game {

// The number that floats up from a hit.
class UIDamageHud : public UIGameHud {
public:
    static void describe(Fields<UIDamageHud>& f) { f("m_value", &UIDamageHud::m_value); }

    using UIGameHud::initialize;
    void initialize(Ref<Object> parent, Ref<Object> positionObject, int damage);

private:
    // Where its text is drawn now, in its parent's units.
    Rect drawnBox() const;
    float drawOffset(Vec2 landing) const;

    Ref<Label> m_value;
    // Measured once: the number does not change while it rises.
    Vec2 m_textSize{0};
};

// What a mine has yielded.
class UIMineMineralHud : public UIGameHud {
public:
    static void describe(Fields<UIMineMineralHud>& f) { f("m_value", &UIMineMineralHud::m_value); }

    using UIGameHud::initialize;
    void initialize(Ref<Object> parent, Ref<Object> positionObject, std::int64_t mineral);

private:
    Ref<Label> m_value;
};

// The mineral that a monster drops. Its animation pays the reward.
class UIDropMineralHud : public UIGameHud {
public:
    static void describe(Fields<UIDropMineralHud>& f);

    void setDropMonster(int monsterId) { m_monsterId = monsterId; }
    void onAnimationDropEvent() { dropMineral(); }

private:
    void dropMineral();

    int m_throwEventItemCount = 3;
    int m_monsterId = 0;
};

} // namespace Game
