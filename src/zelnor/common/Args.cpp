/*
 * Builds the error for a failed Args::get; the range is checked first because the type message
 * reads the element itself.
 */
#include "zelnor/common/Args.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

namespace Zelnor {
using namespace Engine;

void Args::failToGet(int index, const std::type_info& wanted) const {
    if (index < 0 || index >= size())
        fail("there is no argument {} among {}", index, size());
    fail("argument {} is {}, not {}", index, typeName(m_values[index].type()), typeName(wanted));
}

} // namespace Zelnor
