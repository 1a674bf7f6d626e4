/*
 * Keeps a list of listeners for each message id and calls them in order when the id is sent. The
 * change count of a list lets a delivery in progress notice that regist or unregist touched the
 * list it is walking.
 */
#include "zelnor/ui/core/UIHelperMsg.h"

#include "zelnor/common/Logx.h"

#include <algorithm>

namespace Zelnor {

void UIHelperMsg::regist(IntKey id, Listener callback) {
    auto& entry = m_msgs[id];
    if (!entry)
        entry = std::make_shared<Callback>();
    entry->list.push_back(std::move(callback));
    ++entry->changeCount;
}

void UIHelperMsg::unregist(IntKey id, const Listener& callback) {
    const auto found = m_msgs.find(id);
    if (found == m_msgs.end())
        return;
    Callback& entry = *found->second;
    if (const auto place = std::ranges::find(entry.list, callback); place != entry.list.end()) {
        // Takes out the first match only, so a listener registered twice must be unregistered
        // twice.
        entry.list.erase(place);
        ++entry.changeCount;
    }
}

void UIHelperMsg::send(IntKey id, const Args& args) const {
    const auto found = m_msgs.find(id);
    if (found == m_msgs.end())
        return;
    // Shared ownership keeps the list alive if a listener calls Dispose, just as the copy of each
    // listener below keeps it alive if it unregisters itself.
    const std::shared_ptr<const Callback> entry = found->second;
    const unsigned changeCount = entry->changeCount;
    try {
        for (std::size_t i = 0; i < entry->list.size() && entry->changeCount == changeCount; ++i)
            if (const Listener listener = entry->list[i]; listener && *listener)
                (*listener)(args);
    } catch (const std::exception& exception) {
        Logx::exception(exception);
    }
    // Not an exception entry: opening a panel in answer to a message does this, and must not bring up the crash box.
    if (entry->changeCount != changeCount)
        Logx::warn("The listeners of UI message {0} changed, which ended its delivery", id.value);
}

} // namespace Zelnor
