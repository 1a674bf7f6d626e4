#pragma once

#include "zelnor/common/Disposable.h"

namespace Zelnor {

// The component on the root of every pooled template. Disposing it returns it to its pool.
class PoolObject : public Disposable {
public:
    void Dispose() override;
    // Once, when its pool has made it.
    virtual void initializePool(std::int64_t poolUuid, const std::string& poolName);
    // Each time it is taken out, already active.
    virtual void initializePop() {}
    // Each time it is put back, and once after initializePool.
    virtual void pushRestore();

    const std::string& poolName() const { return m_poolName; }
    std::int64_t poolUuid() const { return m_poolUuid; }

    // Puts its whole tree on a layer until it returns to its pool.
    void setTempLayer(int layer);
    void restoreTempLayer();

private:
    std::string m_poolName;
    std::int64_t m_poolUuid = 0;
    int m_tempLayer = -1;
};

// Gets null when there is no instance to be had.
template <class T>
using PopCallback = std::function<void(Ref<T>)>;

} // namespace Zelnor
