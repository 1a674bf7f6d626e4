/*
 * Files scene objects under keys, switches them on and off, and destroys them by key. Each call
 * asserts that the key is not empty before it looks in the map.
 */
#include "zelnor/resource/TempInstanceBuffer.h"

namespace Zelnor {

void TempInstanceBuffer::add(const std::string& key, Ref<Object> object) {
    Logx::assertTrue(!key.empty(), "Failed add temp instance buffer, key is null or empty");
    Logx::assertTrue(static_cast<bool>(object), "Failed add temp instance buffer, obj is null, key {0}", key);
    if (!m_buffers.emplace(key, object).second)
        Logx::warn("Failed add temp instance buffer, obj is exist, key {0}", key);
}

void TempInstanceBuffer::active(const std::string& key, bool isActive) const {
    Logx::assertTrue(!key.empty(), "key is null or empty");
    // An unknown key is passed over without a warning.
    if (const Ref<Object> object = find(key))
        object->setActive(isActive);
}

void TempInstanceBuffer::destroy(const std::string& key) {
    Logx::assertTrue(!key.empty(), "Failed destroy temp instance buffer, key is null or empty");
    if (const Ref<Object> object = find(key))
        object->destroy();
    // The entry goes even when its object is already gone, which frees the key for add.
    if (m_buffers.erase(key) == 0)
        Logx::warn("Failed destroy temp instance buffer, failed find object, key {0}", key);
}

} // namespace Zelnor
