#pragma once

#include "engine/ui/Pointer.h"
#include "zelnor/common/Disposable.h"
#include "zelnor/graphic/ObjectTextureRenderer.h"

namespace Zelnor {

// Spins an object that is shown through a texture: by itself, and by horizontal drags.
class UIRenderTextureDrag : public Disposable, public DragListener {
public:
    static void describe(Fields<UIRenderTextureDrag>& f) { f("m_dragSpeed", &UIRenderTextureDrag::m_dragSpeed); }

    void Dispose() override;
    void onDragBegin(const PointerEvent&) override { m_isDragging = true; }
    void onDragMove(const PointerEvent& event) override {
        drag(event.delta.x * m_dragSpeed.x, event.delta.y * m_dragSpeed.y);
    }
    void onDragEnd(const PointerEvent&) override { m_isDragging = false; }

    virtual void initialize(int textureRendererResourceId);
    virtual void drag(float deltaX, float /*deltaY*/) { m_rotationY -= deltaX; }
    void setRenderTextureObject(Ref<Object> shown);
    // In degrees a second.
    void startRotation(Ref<Object> target, float speed);
    void stopRotation() { m_coRotation.stop(); }

    // A template cannot name a texture that is drawn to, so its owner makes it.
    const Asset<Texture>& renderTexture() const { return m_renderTexture; }
    void setRenderTexture(Asset<Texture> texture) { m_renderTexture = std::move(texture); }
    float orthographicSize() const { return m_textureRenderer->orthographicSize(); }

protected:
    virtual Ref<ObjectTextureRenderer> loadObjectTextureRenderer(int /*textureRendererResourceId*/) { return {}; }

private:
    Routine coRotation(Ref<Object> target, float speed);

    Asset<Texture> m_renderTexture;
    Vec2 m_dragSpeed{2};
    bool m_isDragging = false;
    Ref<ObjectTextureRenderer> m_textureRenderer;
    RoutineHandle m_coRotation;
    float m_rotationY = 0;
};

} // namespace Zelnor
