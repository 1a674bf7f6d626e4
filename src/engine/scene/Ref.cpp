#include "engine/scene/Ref.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

#include <vector>

namespace Engine {
namespace {

// Slot 0 belongs to null references.
constexpr std::uint32_t nullGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> generations{nullGeneration};
    std::vector<std::uint32_t> vacant;
};

// Not a service and never destroyed: a Ref must still read as null after its run has ended.
Slots& slots() {
    static Slots* const table = new Slots;
    return *table;
}

} // namespace

constinit const std::uint32_t* Detail::generations = &nullGeneration;

void Detail::throwNullRef(const std::type_info& ref) {
    fail("a null or destroyed {} was used", typeName(ref));
}

Referent::Referent() {
    Slots& table = slots();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(0);
        Detail::generations = table.generations.data();
    }
    m_identity = {table.vacant.back(), table.generations[table.vacant.back()]};
    table.vacant.pop_back();
}

Referent::~Referent() {
    ++slots().generations[m_identity.slot];
    slots().vacant.push_back(m_identity.slot);
}

} // namespace Engine
