/*
 * Draws a fraction by changing the image's fill, width or position, the last two measured against
 * the size that prepare records before the first change.
 */
#include "zelnor/ui/gauge/UIGaugeImage.h"

#include "zelnor/common/Logx.h"

namespace Zelnor {

REGISTER_COMPONENT(UIGaugeImage);

bool UIGaugeImage::prepare() {
    if (m_image)
        return true;
    m_image = object().get<Image>();
    if (!m_image) {
        Logx::error("m_image is null");
        return false;
    }
    m_image->fill = 1;
    UiRect& rect = object().addRect();
    m_oriSizeDelta = rect.size();
    if (m_type != eType::FillAmount) {
        // A new pivot alone would shift the image, so its edges are noted first and put back
        // afterwards.
        const Rect offsets{rect.offsetMin(), rect.offsetMax()};
        rect.setPivot({m_type == eType::SizeDelta ? 0 : 1, 0.5f});
        rect.setOffsets(offsets.min, offsets.max);
    }
    return true;
}

void UIGaugeImage::setFillAmount(float fill) {
    if (!prepare())
        return;
    fill = std::min(fill, 1.f);
    UiRect& rect = object().rect();
    switch (m_type) {
    case eType::FillAmount: m_image->fill = std::max(fill, 0.f); break;
    // With a full width of 200, a fill of 0.25 gives 50, and the pivot at the left edge keeps that
    // side in place.
    case eType::SizeDelta: rect.setSize({fill * m_oriSizeDelta.x, rect.size().y}); break;
    case eType::LocalPosition: rect.setAnchoredPosition({fill * m_oriSizeDelta.x, 0}); break;
    }
}

} // namespace Zelnor
