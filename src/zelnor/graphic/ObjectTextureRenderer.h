#pragma once

#include "zelnor/graphic/GraphicHelper.h"

namespace Zelnor {

using namespace Engine;

// Puts one object before a camera that draws into a texture.
class ObjectTextureRenderer : public Component {
public:
    static void describe(Fields<ObjectTextureRenderer>& f) {
        f("m_camera", &ObjectTextureRenderer::m_camera)("m_objectPosition", &ObjectTextureRenderer::m_objectPosition);
    }

    // A negative layer leaves the object's own. The previous object does not get its layers back.
    void setObject(Ref<Object> shown, int layer = -1);
    void restoreObjectLayers();
    void setRenderTexture(Asset<Texture> renderTexture);

    float orthographicSize() const { return m_camera->orthographicSize; }
    void setOrthographicSize(float size) { m_camera->orthographicSize = size; }
    void setCullingMask(int cullingMask) { m_camera->cullingMask = cullingMask; }

    void onDestroyed() override;

private:
    Ref<Camera> m_camera;
    Ref<Object> m_objectPosition;
    Asset<Texture> m_renderTexture;
    Ref<Object> m_object;
    GraphicHelper::LayerMap m_objectOldLayers;
};

} // namespace Zelnor
