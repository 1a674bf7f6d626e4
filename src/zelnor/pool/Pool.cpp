/*
 * Keeps ready-made copies of one template and lends them out. An instance is either idle in
 * `m_instances` or out in `m_pops`, keyed by its uuid: take() moves it from the first to the
 * second, and push() moves it back. initialize() must come first, as it loads the template and
 * makes the first copies, at once or in a routine. Dispose() calls back whatever is still out.
 */
#include "zelnor/pool/Pool.h"

#include "zelnor/common/Callback.h"
#include "zelnor/common/Logx.h"

namespace Zelnor {

// Without `isAsync` the callback comes before this returns. With it, the pool has no template
// until the request is done, so the callback is the sign that the first instances have been tried.
void Pool::initialize(const std::string& resPath, int initCount, int maxCount, bool isUi, bool isAsync,
                      int reallocateCount, std::function<void()> callback) {
    Logx::assertTrue(!resPath.empty(), "resPath is null or empty");
    Logx::assertTrue(initCount >= 0, "Invalid initCount {0}", initCount);
    m_poolName = nameOf(resPath);
    m_maxCount = maxCount;
    m_isUi = isUi;
    m_reallocateCount = reallocateCount;
    if (isAsync) {
        loadResourceAsync(resPath);
        // The request must exist before this routine starts, because the routine reads it straight
        // away.
        startRoutine(coInstantiatePoolAsync(initCount, std::move(callback)));
        return;
    }
    loadResource(resPath);
    instantiatePool(initCount);
    callIfSet(callback);
}

void Pool::loadResource(const std::string& path) {
    m_object = service<Resources>().find<Template>(path);
    Logx::assertTrue(m_object != nullptr, "Failed load resource {0}", path);
}

void Pool::loadResourceAsync(const std::string& path) {
    m_resourceRequest = service<Resources>().findAsync<Template>(path);
}

Routine Pool::coInstantiatePoolAsync(int initCount, std::function<void()> callback) {
    while (!m_resourceRequest->isDone)
        co_await nextFrame();
    // Takes the request out of the member, so that it is not held once its asset has been fetched.
    m_object = std::exchange(m_resourceRequest, nullptr)->asset;
    // If the load gave no asset, this logs a warning and makes nothing, and the callback still
    // follows.
    instantiatePool(initCount);
    callIfSet(callback);
}

void Pool::instantiatePool(int count) {
    if (!m_object)
        return Logx::warn("failed instantiatePool, m_object is null {0}", m_poolName);
    for (int i = 0; i < count; ++i) {
        // Asked before each copy: with a maximum of 10 and a `count` of 12, an empty pool makes
        // ten and stops with a warning.
        if (isMaxCount())
            return Logx::warn("pool is maxcount, pool name {0}, max count {1}", m_poolName, m_maxCount);
        const Ref<Object> instance = m_object->instantiate(object());
        instance->setName(m_poolName);
        const Ref<PoolObject> poolObject = instance->get<PoolObject>();
        // The copy is destroyed so that it does not stay in the scene, and the loop ends because
        // further copies of the same template would lack the component too.
        if (!poolObject) {
            instance->destroy();
            return Logx::error("Failed find PoolObject Component in {0}", m_poolName);
        }
        // The uuid has to be set before push(), which uses it to tell instances apart.
        poolObject->initializePool(m_uuid.make(), m_poolName);
        push(poolObject);
    }
}

// Idle and lent instances count together: 6 idle and 4 out reach a maximum of 10. A negative
// maximum means no limit, and 0 allows none.
bool Pool::isMaxCount() const {
    return m_maxCount >= 0 && std::ssize(m_instances) + std::ssize(m_pops) >= m_maxCount;
}

bool Pool::isExistInstance(const PoolObject& poolObject) const {
    return std::ranges::any_of(
        m_instances, [&](const Ref<PoolObject>& idle) { return idle && idle->poolUuid() == poolObject.poolUuid(); });
}

// Returns null when the pool is still empty after reallocatePool() has had its chance to add to
// it.
Ref<PoolObject> Pool::take() {
    // Disposable::destroy returns an instance and then destroys it.
    while (!m_instances.empty() && (!m_instances.back() || m_instances.back()->object().isDoomed()))
        m_instances.pop_back();
    if (m_instances.empty())
        reallocatePool();
    if (m_instances.empty())
        return {};

    const Ref<PoolObject> instance = m_instances.back();
    m_instances.pop_back();
    if (!m_pops.emplace(instance->poolUuid(), instance).second)
        Logx::warn("Failed add pop, already exist {0}, {1}", m_poolName, instance->poolUuid());
    // Recorded as out and activated first, so initializePop() runs on an active object that the
    // pool already counts as lent.
    instance->object().setActive(true);
    instance->initializePop();
    return instance;
}

// Errors stop here, so that one instance whose clean-up throws does not break the caller or the
// loop in Dispose().
void Pool::push(Ref<PoolObject> poolObject) {
    if (!poolObject)
        return Logx::error("poolObject is null");
    try {
        putAway(*poolObject);
    } catch (const std::exception& error) {
        Logx::error("Error Pool push {0}", m_poolName);
        Logx::exception(error);
    }
}

void Pool::putAway(PoolObject& poolObject) {
    Object& instance = poolObject.object();
    instance.setParent(object());
    instance.setLocalScale(Vec3(1));
    poolObject.pushRestore();
    poolObject.stopAllRoutines();
    instance.setActive(false);
    // An instance that was out is added without a search. One that was not is either new, and
    // added, or already idle, and skipped: returning it twice must not list it twice, or take()
    // could lend it to two users.
    const bool wasOut = m_pops.erase(poolObject.poolUuid()) > 0;
    if (wasOut || !isExistInstance(poolObject))
        m_instances.emplace_back(poolObject);
}

void Pool::Dispose() {
    Disposable::Dispose();
    // Walks a copy, because push() erases from `m_pops` and would invalidate the iterator of a
    // loop over the map itself.
    for (const auto& [uuid, instance] : std::map(m_pops)) {
        if (instance) {
            push(instance);
        } else {
            Logx::warn("Failed dispose push pool, {0} is null", m_poolName);
            // push() does nothing but log for a null instance, so the entry is removed here;
            // otherwise the check below would count it as still out.
            m_pops.erase(uuid);
        }
    }
    Logx::assertTrue(m_pops.empty(), "Invalid last pool count is {0}", m_pops.size());
}

} // namespace Zelnor
