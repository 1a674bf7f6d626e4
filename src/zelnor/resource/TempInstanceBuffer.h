/*
 * Maps keys to scene objects, so that code which knows the key can reach, switch or destroy an
 * object later. An object enters through add, and its entry stays until destroy is called with the
 * same key.
 */
#pragma once

#include "engine/scene/Object.h"
#include "zelnor/common/Logx.h"

namespace Zelnor {

// Keeps scene objects under keys.
class TempInstanceBuffer {
public:
    // A key that is taken keeps its object.
    void add(const std::string& key, Ref<Object> object);
    // Also true for an entry whose object was destroyed elsewhere; find then gives an empty
    // reference.
    bool exist(const std::string& key) const { return m_buffers.contains(key); }
    Ref<Object> find(const std::string& key) const { return exist(key) ? m_buffers.at(key) : nullptr; }
    void active(const std::string& key, bool isActive) const;
    void destroy(const std::string& key);

    template <class T>
    Ref<T> get(const std::string& key) const {
        Logx::assertTrue(!key.empty(), "Failed get temp instance buffer, key is null or empty");
        if (const Ref<Object> object = find(key))
            return object->get<T>();
        Logx::warn("Failed get temp instance buffer, failed find object, key {0}", key);
        return {};
    }

private:
    std::unordered_map<std::string, Ref<Object>> m_buffers;
};

} // namespace Zelnor
