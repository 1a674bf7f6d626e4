#pragma once

#include "zelnor/common/Args.h"
#include "zelnor/common/IntKey.h"

#include <functional>
#include <map>
#include <memory>

namespace Zelnor {

using UIComponentCallback = std::function<void(const Args&)>;

// The UI's message bus. Delivery is immediate and in the order of registration. It ends early, with a line in the log,
// when a listener throws or changes the listeners of the same id.
class UIHelperMsg {
public:
    // Known by its address.
    using Listener = std::shared_ptr<const UIComponentCallback>;

    void regist(IntKey id, Listener callback);
    void unregist(IntKey id, const Listener& callback);
    void send(IntKey id, const Args& args = {}) const;
    void Dispose() { m_msgs.clear(); }

private:
    struct Callback {
        std::vector<Listener> list;
        unsigned changeCount = 0;
    };

    std::map<int, std::shared_ptr<Callback>> m_msgs;
};

} // namespace Zelnor
