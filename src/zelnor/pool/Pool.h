#pragma once

#include "engine/assets/Template.h"
#include "zelnor/common/UUID.h"
#include "zelnor/pool/PoolObject.h"

namespace Zelnor {

// The instances of one template. The idle ones lie inactive under its object.
class Pool : public Disposable {
public:
    // The last part of the path.
    static std::string nameOf(std::string_view resPath) { return std::string(resPath.substr(resPath.rfind('/') + 1)); }

    // A negative `maxCount` is no limit. The callback runs when the first instances exist.
    void initialize(const std::string& resPath, int initCount, int maxCount, bool isUi, bool isAsync,
                    int reallocateCount, std::function<void()> callback);
    // Takes back every instance that is out, without disposing it.
    void Dispose() override;

    // Answers at once, unless the template is still loading.
    template <class T>
    void pop(PopCallback<T> callback) {
        if (isAsyncLoading())
            startRoutine(coPopAsync<T>(std::move(callback)));
        else if (const Ref<PoolObject> instance = take(); callback)
            callback(instance ? instance->object().get<T>() : nullptr);
    }
    void push(Ref<PoolObject> poolObject);

    bool isUi() const { return m_isUi; }
    bool isAsyncLoading() const { return m_resourceRequest != nullptr; }
    bool isMaxCount() const;
    // Whether every instance that it may make is out, so that a pop would answer null.
    bool isAllOut() const { return m_maxCount >= 0 && std::ssize(m_pops) >= m_maxCount; }
    // Whether it is idle in this pool.
    bool isExistInstance(const PoolObject& poolObject) const;

    void reallocatePool() { instantiatePool(m_reallocateCount); }
    void instantiatePool(int count);
    void loadResource(const std::string& path);
    void loadResourceAsync(const std::string& path);

private:
    template <class T>
    Routine coPopAsync(PopCallback<T> callback) {
        while (isAsyncLoading())
            co_await nextFrame();
        pop<T>(std::move(callback));
    }
    Routine coInstantiatePoolAsync(int initCount, std::function<void()> callback);
    Ref<PoolObject> take();
    void putAway(PoolObject& poolObject);

    Asset<Template> m_object;
    std::vector<Ref<PoolObject>> m_instances;
    std::map<std::int64_t, Ref<PoolObject>> m_pops;
    UUID m_uuid;
    std::string m_poolName;
    int m_maxCount = -1;
    bool m_isUi = false;
    std::shared_ptr<const AssetRequest<Template>> m_resourceRequest;
    int m_reallocateCount = 2;
};

} // namespace Zelnor
