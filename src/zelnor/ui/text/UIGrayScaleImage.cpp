#include "zelnor/ui/text/UIGrayScaleImage.h"

namespace Zelnor {

REGISTER_COMPONENT(UIGrayScaleImage);

void UIGrayScaleImage::onCreated() {
    // It may have been set while its object was still hidden.
    if (!m_image)
        setGrayScale(0);
}

void UIGrayScaleImage::setGrayScale(float value) {
    if (!m_image)
        m_image = object().get<Image>();
    m_image->grey = value;
}

} // namespace Zelnor
