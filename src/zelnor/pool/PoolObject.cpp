/*
 * Sends a disposed instance back through PoolHelper under the pool name it was given, and undoes
 * its temporary layer on the return.
 */
#include "zelnor/pool/PoolObject.h"

#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/pool/PoolHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(PoolObject);

void PoolObject::Dispose() {
    Disposable::Dispose();
    if (!PoolHelper::isNullInstance())
        PoolHelper::instance()->push(this);
}

void PoolObject::initializePool(std::int64_t poolUuid, const std::string& poolName) {
    Logx::assertTrue(!poolName.empty(), "poolName is null or empty");
    m_poolUuid = poolUuid;
    m_poolName = poolName;
}

void PoolObject::pushRestore() {
    restoreTempLayer();
}

void PoolObject::setTempLayer(int layer) {
    // Only the first call keeps the layer, so from layer 0, setting 5 and then 7 still restores 0.
    if (m_tempLayer < 0)
        m_tempLayer = object().layer();
    GraphicHelper::setLayer(object(), layer);
}

void PoolObject::restoreTempLayer() {
    if (m_tempLayer >= 0)
        GraphicHelper::setLayer(object(), std::exchange(m_tempLayer, -1));
}

} // namespace Zelnor
