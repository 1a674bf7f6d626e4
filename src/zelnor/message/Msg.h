#pragma once

#include "engine/core/TypeName.h"

namespace Zelnor {

// A command for a MsgHelper to run.
class Msg {
public:
    virtual ~Msg() = default;

    virtual void action() = 0;
    // For the log.
    virtual std::string toString() const { return Engine::typeName(typeid(*this)); }
};

} // namespace Zelnor
