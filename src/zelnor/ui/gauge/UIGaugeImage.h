#pragma once

#include "engine/ui/Image.h"

namespace Zelnor {

using namespace Engine;

// Shows a fraction with the image on its object: by the image's fill, by its width, or by sliding it under a mask.
class UIGaugeImage : public Component {
public:
    NESTED_ENUM(eType, FillAmount, SizeDelta, LocalPosition);

    static void describe(Fields<UIGaugeImage>& f) { f("m_type", &UIGaugeImage::m_type); }

    void onCreated() override { prepare(); }

    // The image's own, which only the FillAmount kind changes.
    float fillAmount() const { return m_image ? m_image->fill : 0; }
    void setFillAmount(float fill);
    Asset<Sprite> getSprite() const { return object().get<Image>()->sprite; }
    void setSprite(Asset<Sprite> sprite) { object().get<Image>()->sprite = std::move(sprite); }
    Color color() const { return object().get<Image>()->color; }
    void setColor(Color color) { object().get<Image>()->color = color; }
    Vec2 oriSizeDelta() const { return m_oriSizeDelta; }

private:
    // Once, and also before it has ever been shown. False without an image.
    bool prepare();

    eType m_type = eType::SizeDelta;
    Ref<Image> m_image;
    Vec2 m_oriSizeDelta{0};
};

} // namespace Zelnor
