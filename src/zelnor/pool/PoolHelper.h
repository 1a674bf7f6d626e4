#pragma once

#include "zelnor/common/Callback.h"
#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/pool/Pool.h"
#include "zelnor/pool/PoolParticle.h"

namespace Zelnor {

// The pools of the run, each named after the last part of its template's path.
class PoolHelper : public ComponentSingleton<PoolHelper> {
public:
    struct CreatePoolData {
        static void describe(Fields<CreatePoolData>& f);

        std::string resPath;
        int initCount = 0;
        int maxCount = 0;
        bool isUi = false;
        bool isAsync = false;
        int reallocateCount = 0;
    };

    virtual void initialize() {}
    // Takes back everything that is out. The pools stay.
    virtual void Dispose();
    void disposePool(const std::string& name);

    // The callback runs when the first instances exist. A name that is taken is an error, and keeps its pool.
    void createPool(const CreatePoolData& data, std::function<void()> callback = {});
    void createPool(const std::string& resPath, int initCount, int maxCount, bool isUi, bool isAsync,
                    int reallocateCount, std::function<void()> callback = {});

    Ref<Pool> getPool(const std::string& name) const;
    bool existPool(const std::string& name) const { return m_pools.contains(name); }
    bool isAsyncLoading(const std::string& name) const { return existPool(name) && getPool(name)->isAsyncLoading(); }
    bool isMaxCount(const std::string& name) const { return !existPool(name) || getPool(name)->isMaxCount(); }

    template <class T>
    void pop(const std::string& name, PopCallback<T> callback) {
        if (const Ref<Pool> pool = getPool(name))
            pool->pop<T>(std::move(callback));
        else
            callIfSet(callback, nullptr);
    }

    template <class T = PoolParticle>
    void popParticle(const std::string& name, Vec3 position, PoolParticle::ePlay playType,
                     std::type_identity_t<PopCallback<T>> callback = {}) {
        pop<T>(name, [=](Ref<T> effect) {
            if (effect)
                effect->play(position, playType);
            callIfSet(callback, effect);
        });
    }

    void push(Ref<PoolObject> poolObject);

private:
    OrderedMap<std::string, Ref<Pool>> m_pools;
};

} // namespace Zelnor
