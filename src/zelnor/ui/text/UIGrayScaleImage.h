#pragma once

#include "engine/ui/Image.h"

namespace Zelnor {

using namespace Engine;

// Turns the image on its object grey and back.
class UIGrayScaleImage : public Component {
public:
    void onCreated() override;

    // From 0, its own colours, to 1.
    void setGrayScale(float value);
    // The look only: the image stays visible.
    void setActive(bool isActive) { setGrayScale(isActive ? 0 : 1); }

private:
    Ref<Image> m_image;
};

} // namespace Zelnor
