/*
 * Turns a target about its y axis by one angle, m_rotationY, which both the routine and the drags
 * change. Only the routine writes it to the target, so drags show while a rotation is running; the
 * turning by itself pauses during a drag.
 */
#include "zelnor/ui/motion/UIRenderTextureDrag.h"

#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UIRenderTextureDrag);

void UIRenderTextureDrag::Dispose() {
    Disposable::Dispose();
    stopRotation();
    if (m_textureRenderer)
        m_textureRenderer->object().destroy();
}

void UIRenderTextureDrag::initialize(int textureRendererResourceId) {
    m_textureRenderer = loadObjectTextureRenderer(textureRendererResourceId);
}

void UIRenderTextureDrag::setRenderTextureObject(Ref<Object> shown) {
    if (m_textureRenderer)
        m_textureRenderer->setObject(shown);
}

void UIRenderTextureDrag::startRotation(Ref<Object> target, float speed) {
    // Two routines at once would both lower the shared angle and double the speed.
    stopRotation();
    m_coRotation = startRoutine(coRotation(target, speed));
}

Routine UIRenderTextureDrag::coRotation(Ref<Object> target, float speed) {
    while (target) {
        if (!m_isDragging)
            m_rotationY -= TimeHelper::deltaTime() * speed;
        // Adds a full turn, which looks the same: -3 becomes 357.
        if (m_rotationY <= 0)
            m_rotationY += 360;
        target->setLocalEulerAngles({0, m_rotationY, 0});
        co_await nextFrame();
    }
}

} // namespace Zelnor
