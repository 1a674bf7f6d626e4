#pragma once

#include "engine/reflect/Fields.h"

namespace Zelnor {
using namespace Engine;

class LocalDataHelper;

// A block of the saved state: one object, stored as one preference under its name.
class LocalData {
public:
    static void describe(Fields<LocalData>& f) { f("m_isUsed", &LocalData::m_isUsed)("m_name", &LocalData::m_name); }

    virtual ~LocalData() = default;

    const std::string& name() const { return m_name; }
    bool isUsed() const { return m_isUsed; }
    void setUsed(bool isUsed) { m_isUsed = isUsed; }

    // Sets the first-run values. The block is then written without serialize() having run.
    virtual void create(LocalDataHelper& /*helper*/, std::string name) { m_name = std::move(name); }
    // After the fields were read from the stored text.
    virtual void read(LocalDataHelper& /*helper*/) {
        deserialize();
        checkValid();
    }
    virtual void checkValid() {}
    // Between the listed fields and what is kept outside them: before a save, and after a load.
    virtual void serialize() {}
    virtual void deserialize() {}
    virtual void setDailyReset() {}

private:
    bool m_isUsed = false;
    std::string m_name;
};

} // namespace Zelnor
