#include "zelnor/ui/tab/UITabContent.h"

namespace Zelnor {

REGISTER_COMPONENT(UITabContent);

void UITabContent::initialize(int tabId, const UITabData&) {
    m_tabId = tabId;
    object().setActive(true);
}

} // namespace Zelnor
