#pragma once

#include "engine/core/Service.h"
#include "engine/reflect/Fields.h"

#include <cstdint>
#include <string>

namespace Zelnor {
using namespace Engine;

// Hands out its owner's ids: 1, 2, 3... so that 0 can mean none.
class UUID {
public:
    static void describe(Fields<UUID>& f);

    // Milliseconds since 1970, UTC.
    static std::int64_t makeByTime();
    // Twelve distinct letters and digits.
    static std::string generateString();

    void initialize() { m_id = 0; }
    std::int64_t make() { return ++m_id; }

private:
    std::int64_t m_id = 0;
};

// One counter for the whole run.
class StaticInstanceID {
public:
    static int get() { return ++service<StaticInstanceID>().m_id; }

private:
    int m_id = 0;
};

} // namespace Zelnor
