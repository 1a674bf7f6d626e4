#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ResourceIds.h"
#include "zelnor/ui/motion/UIGetItemEvent.h"
#include "zelnor/value/Ranges.h"

namespace Game {

using namespace Zelnor;

// One flying icon.
class UIGetThrowItemEventObject : public PoolObject {
public:
    static void describe(Fields<UIGetThrowItemEventObject>& f) {
        f("m_icon", &UIGetThrowItemEventObject::m_icon)("m_text", &UIGetThrowItemEventObject::m_text);
    }

    void Dispose() override;
    // 0 keeps the sprite it has.
    void setIcon(int iconId);
    void setText(std::string text);

private:
    Ref<Image> m_icon;
    Ref<Label> m_text;
};

// Flies icons, on the top layer unless it is given a parent.
class UIGameGetThrowItemEvent : public UIGetItemEvent {
public:
    void setResourceId(eResource resourceId) { m_resourceId = resourceId; }

    float speed = 0;
    int iconId = 0;
    std::string text;

protected:
    void createEventObject(PopCallback<PoolObject> callback) override;

private:
    eResource m_resourceId = eResource::UIGetThrowItemEventObject;
};

// The icons burst outward, rest and fly straight in.
class UIGameGetRadialThrowItemEvent : public UIGameGetThrowItemEvent {
public:
    float radialLength = 0;
    Vec3 radialAxis{0, 0, -1};
    float radialSmoothTime = 0;
    float radialMoveEndWait = 0;

protected:
    std::shared_ptr<BaseMove> createMover() override;
};

// Each icon flies an arc of its own.
class UIGameGetBezierThrowItemEvent : public UIGameGetThrowItemEvent {
public:
    int randAngle = 0;
    fRange centerCurveScale;
    fRange centerPositionRate;

protected:
    std::shared_ptr<BaseMove> createMover() override;
};

} // namespace Game
