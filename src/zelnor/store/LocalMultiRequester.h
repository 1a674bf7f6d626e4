/*
 * Collects requests of different types in one list, keeping beside each the type and callback that
 * the erased pointer alone would not give back.
 */
#pragma once

#include "zelnor/store/LocalDataPacket.h"

#include <typeinfo>

namespace Zelnor {

// Requests that are sent together, in the order added.
class LocalMultiRequester {
public:
    struct Buffer {
        std::shared_ptr<const Req_LocalData> req;
        const std::type_info* type;
        Completion callback;
    };

    template <class Request>
    LocalMultiRequester& add(Request request, ResponseCallback<Request> callback = {}) {
        // The stored pointer knows only Req_LocalData, so the static type is recorded here, while
        // Request is still known.
        m_buffers.push_back({std::make_shared<Request>(std::move(request)), &typeid(Request),
                             toCompletion<Request>(std::move(callback))});
        return *this;
    }

    int bufferCount() const { return static_cast<int>(m_buffers.size()); }
    // An index out of range throws std::out_of_range, a negative one included.
    const Buffer& getBuffer(int index) const { return m_buffers.at(index); }

private:
    std::vector<Buffer> m_buffers;
};

} // namespace Zelnor
