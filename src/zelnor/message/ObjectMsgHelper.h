#pragma once

#include "zelnor/common/Args.h"
#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/common/Delegate.h"
#include "zelnor/common/IntKey.h"

#include <map>

namespace Zelnor {

using ObjectMsgComponentCallback = Delegate<const Args&>;

// The hub of numbered messages between the objects of a scene.
class ObjectMsgHelper : public ComponentSingleton<ObjectMsgHelper> {
public:
    virtual void Dispose() { m_msgs.clear(); }

    void registMessage(IntKey id, ObjectMsgComponentCallback callback);
    // Removes the first equal callback.
    void unregistMessage(IntKey id, const ObjectMsgComponentCallback& callback);
    // Stays true when the id's last callback has gone.
    bool isRegistedMessage(IntKey messageId) const { return m_msgs.contains(messageId); }

    // Calls the id's callbacks in order. One that throws, or that changes this id's list, ends the sending and is
    // logged as an exception.
    void sendMessage(IntKey id, const Args& datas);
    template <class... Values>
    void sendMessage(IntKey messageId, const Values&... data) {
        sendMessage(messageId, Args(data...));
    }

private:
    struct Callback {
        std::vector<ObjectMsgComponentCallback> list;
        unsigned changeCount = 0;
    };

    std::map<int, std::shared_ptr<Callback>> m_msgs;
};

} // namespace Zelnor
