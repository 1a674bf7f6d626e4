#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// "pt" and "BR". Either may be empty.
struct Locale {
    std::string language;
    std::string country;
};

// The desktop that the program runs on: service<HostSystem>(). The setters replace its answers.
class HostSystem {
public:
    // Hands the URL to the desktop, never to a shell. A run without a window only records it.
    void openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }

    Locale locale() const;
    void setLocale(Locale locale) { m_locale = std::move(locale); }

    // Whether any network but the loopback is up; nothing is sent.
    bool isNetworkReachable() const;
    void setNetworkReachable(bool isReachable) { m_isNetworkReachable = isReachable; }

private:
    std::vector<std::string> m_openedUrls;
    std::optional<Locale> m_locale;
    std::optional<bool> m_isNetworkReachable;
};

} // namespace Engine
