#include "zelnor/message/ObjectMsgHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(ObjectMsgHelper);

void ObjectMsgHelper::registMessage(IntKey id, ObjectMsgComponentCallback callback) {
    std::shared_ptr<Callback>& entry = m_msgs[id];
    if (!entry)
        entry = std::make_shared<Callback>();
    entry->list.push_back(std::move(callback));
    ++entry->changeCount;
}

void ObjectMsgHelper::unregistMessage(IntKey id, const ObjectMsgComponentCallback& callback) {
    if (!isRegistedMessage(id))
        return;
    Callback& entry = *m_msgs.at(id);
    if (const auto found = std::ranges::find(entry.list, callback); found != entry.list.end()) {
        entry.list.erase(found);
        ++entry.changeCount;
    }
}

void ObjectMsgHelper::sendMessage(IntKey id, const Args& datas) {
    if (!isRegistedMessage(id))
        return;
    const std::shared_ptr<Callback> entry = m_msgs.at(id);
    const unsigned changeCount = entry->changeCount;
    try {
        for (const ObjectMsgComponentCallback& callback : std::vector(entry->list)) {
            callback(datas);
            if (entry->changeCount != changeCount)
                fail("the callbacks of object message {} changed while it was being sent", id.value);
        }
    } catch (const std::exception& error) {
        Logx::exception(error);
    }
}

} // namespace Zelnor
