#pragma once

#include "zelnor/platform/ad/AdResults.h"

#include <map>

namespace Zelnor {

class AdHelper;

// Lets the networks take turns at showing one format.
class AdImplementorFormat {
public:
    void show(AdHelper& helper, eAdFormat formatType, const AdResultCallback& callback);

private:
    int m_networkIndex = 0;
};

// Decides which network is asked, and whether any is.
class AdImplementor {
public:
    void initFormats();
    void show(AdHelper& helper, eAdFormat adFormat, const AdResultCallback& callback);
    void forceRequest(AdHelper& helper, eAdFormat adFormat) const;

private:
    std::map<eAdFormat, AdImplementorFormat> m_formats;
};

} // namespace Zelnor
