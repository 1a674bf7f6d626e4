/*
 * Has a component release what it owns before its object is destroyed; null is ignored.
 */
#include "zelnor/common/Disposable.h"

namespace Zelnor {

void Disposable::destroy(Ref<Disposable> behaviour) {
    if (!behaviour)
        return;
    behaviour->Dispose();
    behaviour->object().destroy();
}

} // namespace Zelnor
