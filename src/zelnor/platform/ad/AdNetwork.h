#pragma once

#include "zelnor/platform/ad/AdFormat.h"

#include <map>

namespace Zelnor {

// One advertising network with the formats that the settings give it ids for.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    // Null for an unknown type.
    static std::unique_ptr<AdNetwork> create(eAdNetwork type);

    // Without a device block it has no formats.
    void initialize(Object& parent, eAdNetwork type, const BaseAdSettings::AdDevice* device, bool isTestId,
                    bool isTestDevice);
    eAdNetwork type() const { return m_type; }

    // When no advert is loaded it requests one and gives false.
    bool show(eAdFormat formatType, AdResultCallback callback);
    bool isLoaded(eAdFormat formatType) const;
    void forceRequest(eAdFormat formatType);

protected:
    virtual void initFormat(Object& parent, const BaseAdSettings::AdFormat& ids) = 0;

    template <class T>
    void createFormat(Object& parent, eAdFormat formatType, const std::string& formatId) {
        if (formatId.empty())
            return;
        const Ref<AdFormat> format = Object::create(typeName(typeid(T)), parent)->add<T>();
        format->initialize(m_appId, formatId, m_isTestDevice);
        m_formats[formatType] = format;
    }

private:
    Ref<AdFormat> findFormat(eAdFormat formatType) const;

    std::string m_appId;
    eAdNetwork m_type{};
    bool m_isTestDevice = false;
    std::map<eAdFormat, Ref<AdFormat>> m_formats;
};

} // namespace Zelnor
