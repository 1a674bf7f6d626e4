/*
 * Chooses the game's language, stores it in LanguageHelper and reports it to the callback. A
 * language passed to initialize() is applied at once; None posts a task that reads the host's
 * locale and feeds it to setCountry() and setLanguage(). Both ways end in setGameLanguage(), which
 * swaps a language outside the valid list for English.
 */
#include "zelnor/platform/device/LocalePlugin.h"

#include "engine/core/MainThread.h"
#include "engine/core/Text.h"
#include "engine/platform/HostSystem.h"
#include "zelnor/common/Logx.h"

namespace Zelnor {

REGISTER_COMPONENT(LocalePlugin);

void LocalePlugin::initialize(eLanguage language, std::function<void(eLanguage)> callback) {
    Logx::assertTrue(callback != nullptr, "callback is null");
    m_callback = std::move(callback);
    if (language != eLanguage::None)
        return setGameLanguage(language);
    // For the locale pt and BR, `rest` is "/pt_BR/device". The country goes first because
    // setLanguage() ends in the callback, which can then rely on the country code.
    service<MainThread>().post(boundTo(this, [this] {
        const Locale locale = service<HostSystem>().locale();
        const std::string rest = fmt::format("/{}_{}/device", locale.language, locale.country);
        setCountry(locale.country + rest);
        setLanguage(locale.language + rest);
    }));
}

// Hindi and Malay are recognised here by their codes; another code, or a text without three parts,
// leaves the choice to LanguageHelper.
void LocalePlugin::setLanguage(std::string_view text) {
    const auto parts = split(text, '/');
    const std::string_view code = parts.size() == 3 ? parts[0] : "";
    if (code == "hi")
        setGameLanguage(eLanguage::Hi);
    else if (code == "ms")
        setGameLanguage(eLanguage::My);
    else
        setGameLanguage(LanguageHelper::getDeviceLanguage());
}

void LocalePlugin::setCountry(std::string_view text) {
    const auto parts = split(text, '/');
    Logx::trace("Locale country {0}", text);
    Logx::assertTrue(parts.size() == 3, "Invalid locale country {0}", text);
    LanguageHelper::setCountryCode(std::string(parts.front()));
}

void LocalePlugin::setGameLanguage(eLanguage language) {
    LanguageHelper::setLanguage(getValidLanguage(language));
    // Calls a copy, so that a callback which runs initialize() again does not replace the function
    // while it is running.
    if (const auto callback = m_callback)
        callback(LanguageHelper::language());
}

// An empty list makes every language English, and English itself need not be listed.
eLanguage LocalePlugin::getValidLanguage(eLanguage language) const {
    return std::ranges::count(m_validLanguages, language) > 0 ? language : eLanguage::En;
}

} // namespace Zelnor
