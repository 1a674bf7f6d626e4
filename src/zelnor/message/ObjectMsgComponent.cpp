#include "zelnor/message/ObjectMsgComponent.h"

namespace Zelnor {

void ObjectMsgComponent::registMessage(IntKey messageId, const ObjectMsgComponentCallback& callback) {
    if (ObjectMsgHelper::isNullInstance())
        return;
    m_callbacks.emplace(messageId, callback);
    ObjectMsgHelper::instance()->registMessage(messageId, callback);
}

void ObjectMsgComponent::unregistMessages() {
    if (ObjectMsgHelper::isNullInstance())
        return;
    for (const auto& [id, callback] : std::exchange(m_callbacks, {}))
        ObjectMsgHelper::instance()->unregistMessage(id, callback);
}

} // namespace Zelnor
