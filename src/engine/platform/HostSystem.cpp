/*
 * Asks the desktop through SDL and the system's list of network interfaces, unless a setter has
 * stored an answer, which then comes first.
 */
#include "engine/platform/HostSystem.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Owned.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace Engine {

void HostSystem::openUrl(const std::string& url) {
    if (!Application::current().options().hasWindow)
        m_openedUrls.push_back(url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::warning(fmt::format("cannot open a link: {}", SDL_GetError()));
}

Locale HostSystem::locale() const {
    if (m_locale)
        return *m_locale;
    const Owned<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
    // SDL ends its list with an entry that has no language, so an empty list gives an empty
    // Locale, and otherwise the first, most preferred entry counts.
    if (!preferred || !preferred->language)
        return {};
    return {preferred->language, preferred->country ? preferred->country : ""};
}

bool HostSystem::isNetworkReachable() const {
    if (m_isNetworkReachable)
        return *m_isNetworkReachable;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const Owned<ifaddrs, freeifaddrs> list(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // One comparison asks for two things: a running loopback keeps both bits and fails, as
        // does an interface that is down.
        if ((family == AF_INET || family == AF_INET6) &&
            (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return true;
    }
    return false;
}

} // namespace Engine
