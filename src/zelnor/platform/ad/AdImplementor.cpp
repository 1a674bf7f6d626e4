#include "zelnor/platform/ad/AdImplementor.h"

#include "zelnor/platform/ad/AdHelper.h"
#include "zelnor/system/SystemHelper.h"

namespace Zelnor {

void AdImplementorFormat::show(AdHelper& helper, eAdFormat formatType, const AdResultCallback& callback) {
    for (int attempt = 0; attempt < helper.networkCount(); ++attempt) {
        const bool isShown = helper.getNetwork(m_networkIndex)->show(formatType, callback);
        Logx::trace("AdImplementorFormat show {0}", isShown);
        m_networkIndex = (m_networkIndex + 1) % helper.networkCount();
        if (isShown)
            return;
    }
    callback(eAdResult::Exhausted, false);
}

void AdImplementor::initFormats() {
    for (const eAdFormat format : enumValues<eAdFormat>())
        m_formats[format] = {};
}

void AdImplementor::show(AdHelper& helper, eAdFormat adFormat, const AdResultCallback& callback) {
    if (!SystemHelper::isInternetReachable())
        callback(eAdResult::InternetNotRechable, false);
    else if (!m_formats.contains(adFormat))
        callback(eAdResult::Exhausted, false);
    else
        m_formats[adFormat].show(helper, adFormat, callback);
}

void AdImplementor::forceRequest(AdHelper& helper, eAdFormat adFormat) const {
    if (!SystemHelper::isInternetReachable() || !m_formats.contains(adFormat))
        return;
    for (int index = 0; index < helper.networkCount(); ++index)
        helper.getNetwork(index)->forceRequest(adFormat);
}

} // namespace Zelnor
