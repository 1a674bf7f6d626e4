#pragma once

#include "zelnor/store/LocalDataPacket.h"

namespace Zelnor {

// Answers the requests of one protocol id.
class LocalDataProtocol {
public:
    virtual ~LocalDataProtocol() = default;

    // Whether a success saves the used blocks.
    bool isSaveData() const { return m_isSaveData; }
    void setSaveData(bool isSaveData) { m_isSaveData = isSaveData; }

    // Calls the completion exactly once, before it returns.
    virtual void process(const Req_LocalData& request, const Completion& completion) = 0;

    // For traces: "Req_Name : {json}".
    virtual std::string toTrace(const Req_LocalData& request) const = 0;
    virtual std::string toTrace(const Res_LocalData& response) const = 0;

private:
    bool m_isSaveData = false;
};

} // namespace Zelnor
