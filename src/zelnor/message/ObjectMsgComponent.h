#pragma once

#include "zelnor/common/Disposable.h"
#include "zelnor/message/ObjectMsgHelper.h"

namespace Zelnor {

// A component whose registrations with the hub, one for each id, end when it is destroyed.
class ObjectMsgComponent : public Disposable {
public:
    void registMessage(IntKey messageId, const ObjectMsgComponentCallback& callback);
    void unregistMessages();
    bool isRegistedMessage(IntKey messageId) const { return m_callbacks.contains(messageId); }

    template <class... Values>
    void sendMessage(IntKey messageId, const Values&... data) const {
        ObjectMsgHelper::instance()->sendMessage(messageId, data...);
    }

    void onDestroyed() override { unregistMessages(); }

private:
    std::map<int, ObjectMsgComponentCallback> m_callbacks;
};

} // namespace Zelnor
