#pragma once

#include "zelnor/common/Args.h"
#include "zelnor/common/IntKey.h"

#include <functional>
#include <memory>

namespace Zelnor {

// A request to the store or its answer. These have no virtual functions, so that the records made from them can be
// written with designated initializers.
class LocalDataPacket {};

// A request record also names its answer's type as `Response`.
class Req_LocalData : public LocalDataPacket {
public:
    explicit Req_LocalData(IntKey pid) : m_pid(pid) {}

    int pid() const { return m_pid; }

private:
    int m_pid;
};

class Res_LocalData : public LocalDataPacket {
public:
    template <class T>
    static T createError(IntKey error, Args errorArgs = {}) {
        T response;
        response.m_error = error;
        response.m_errorArgs = std::move(errorArgs);
        return response;
    }

    bool isSuccess() const { return m_error == 0; }
    int error() const { return m_error; }
    const Args& errorArgs() const { return m_errorArgs; }

private:
    int m_error = 0;
    Args m_errorArgs;
};

// Points to a record of the request's own `Response` type.
using ResponsePtr = std::shared_ptr<const Res_LocalData>;
using Completion = std::function<void(const ResponsePtr&)>;

template <class Request>
using ResponseCallback = std::function<void(const typename Request::Response&)>;

template <class Request>
Completion toCompletion(ResponseCallback<Request> callback) {
    if (!callback)
        return {};
    return [callback = std::move(callback)](const ResponsePtr& response) {
        callback(static_cast<const typename Request::Response&>(*response));
    };
}

} // namespace Zelnor
