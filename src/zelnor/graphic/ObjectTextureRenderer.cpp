#include "zelnor/graphic/ObjectTextureRenderer.h"

namespace Zelnor {

REGISTER_COMPONENT(ObjectTextureRenderer);

void ObjectTextureRenderer::setObject(Ref<Object> shown, int layer) {
    if (!shown)
        return;
    m_object = shown;
    GraphicHelper::setParent(m_objectPosition, shown);
    m_objectOldLayers.clear();
    if (layer >= 0)
        GraphicHelper::setLayer(*shown, layer, &m_objectOldLayers);
}

void ObjectTextureRenderer::restoreObjectLayers() {
    if (m_object && !m_objectOldLayers.empty())
        GraphicHelper::setLayer(*std::exchange(m_object, nullptr), std::exchange(m_objectOldLayers, {}));
}

void ObjectTextureRenderer::setRenderTexture(Asset<Texture> renderTexture) {
    m_camera->target = m_renderTexture = std::move(renderTexture);
}

void ObjectTextureRenderer::onDestroyed() {
    restoreObjectLayers();
    m_renderTexture = nullptr;
}

} // namespace Zelnor
