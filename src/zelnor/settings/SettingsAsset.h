#pragma once

#include "engine/core/Service.h"
#include "engine/reflect/Fields.h"

namespace Zelnor {
using namespace Engine;

namespace Internal {
// False when there is no such asset; throws when it is malformed.
bool readSettings(const RecordType& type, void* settings);
} // namespace Internal

// The base of a record that is read from "Settings/" + its class name on first use and kept for the run.
template <class T>
class SettingsAsset {
public:
    // Null while the asset is missing.
    static T* instance() {
        std::unique_ptr<T>& loaded = service<Loaded>().m_instance;
        if (!loaded) [[unlikely]] {
            auto settings = std::make_unique<T>();
            if (Internal::readSettings(recordType<T>(), settings.get()))
                loaded = std::move(settings);
        }
        return loaded.get();
    }

private:
    struct Loaded {
        std::unique_ptr<T> m_instance;
    };
};

} // namespace Zelnor
