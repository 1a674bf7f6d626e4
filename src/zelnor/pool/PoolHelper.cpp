/*
 * Keeps pools by name and sends each request to the pool it names. createPool puts a new Pool on
 * an object of its own and files it in m_pools, where getPool finds it for the other methods. An
 * instance on its way back carries the name of its pool, so push needs no other argument.
 */
#include "zelnor/pool/PoolHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(PoolHelper);

void PoolHelper::CreatePoolData::describe(Fields<CreatePoolData>& f) {
    f("resPath", &CreatePoolData::resPath)("initCount", &CreatePoolData::initCount);
    f("maxCount", &CreatePoolData::maxCount)("isUi", &CreatePoolData::isUi)("isAsync", &CreatePoolData::isAsync);
    f("reallocateCount", &CreatePoolData::reallocateCount);
}

void PoolHelper::Dispose() {
    // A copy, as an instance's hooks may make a pool.
    for (const auto& [name, pool] : OrderedMap(m_pools))
        pool->Dispose();
}

void PoolHelper::disposePool(const std::string& name) {
    if (const Ref<Pool> pool = getPool(name))
        pool->Dispose();
}

void PoolHelper::createPool(const CreatePoolData& data, std::function<void()> callback) {
    createPool(data.resPath, data.initCount, data.maxCount, data.isUi, data.isAsync, data.reallocateCount,
               std::move(callback));
}

void PoolHelper::createPool(const std::string& resPath, int initCount, int maxCount, bool isUi, bool isAsync,
                            int reallocateCount, std::function<void()> callback) {
    Logx::assertTrue(!resPath.empty(), "resPath is null or empty");
    Logx::assertTrue(initCount > 0, "Invalid create pool initCount {0}", initCount);
    // Only the last part counts: "ui/Hit" and "effects/Hit" both give "Hit", so the second of them
    // is refused.
    const std::string name = Pool::nameOf(resPath);
    if (existPool(name)) {
        Logx::error("Failed create pool, already exist {0}", name);
        // The callback runs here too, so that a caller waiting for it goes on with the pool that
        // is already there.
        return callIfSet(callback);
    }
    const Ref<Pool> pool = Object::create(resPath, object())->add<Pool>();
    // Filed before initialize, so that the callback and isAsyncLoading can already find the pool
    // by its name.
    m_pools.insert(name, pool);
    pool->initialize(resPath, initCount, maxCount, isUi, isAsync, reallocateCount, std::move(callback));
}

Ref<Pool> PoolHelper::getPool(const std::string& name) const {
    const Ref<Pool>* pool = m_pools.find(name);
    return pool ? *pool : nullptr;
}

void PoolHelper::push(Ref<PoolObject> poolObject) {
    if (!poolObject)
        Logx::error("poolObject is null");
    else if (const Ref<Pool> pool = getPool(poolObject->poolName()))
        pool->push(poolObject);
}

} // namespace Zelnor
