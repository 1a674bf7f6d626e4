#pragma once

#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/message/Msg.h"

namespace Zelnor {

// Runs commands: inside the call, or after a delay of game time that survives scene changes.
template <class T>
class MsgHelper : public ComponentSingleton<T> {
public:
    static void describe(Fields<MsgHelper>& f) { f("m_isShowLog", &MsgHelper::m_isShowLog); }

    void add(std::shared_ptr<Msg> msg, float delay = 0) {
        if (!msg)
            return Logx::error("msg is null");
        if (m_isShowLog)
            Logx::trace("<color=yellow>Msg -> {0}</color>", *msg);
        if (delay > 0)
            this->startRoutine(coLazyMsgAction(std::move(msg), delay));
        else
            msg->action();
    }

private:
    static Routine coLazyMsgAction(std::shared_ptr<Msg> msg, float delay) {
        co_await waitSeconds(delay);
        msg->action();
    }

    bool m_isShowLog = true;
};

} // namespace Zelnor
