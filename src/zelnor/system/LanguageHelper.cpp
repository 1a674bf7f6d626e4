/*
 * Maps the game's languages to tags for the typesetter, and the device's locale to a game
 * language. getDeviceLanguage() only reports its finding; the current language changes when
 * setLanguage() is called.
 */
#include "zelnor/system/LanguageHelper.h"

#include "engine/platform/HostSystem.h"
#include "engine/text/Typesetter.h"

namespace Zelnor {

namespace {

using enum eLanguage;
// Searched in both directions, so a code added here serves tags and device detection alike.
// Chinese is handled apart, since its two variants share the code "zh".
constexpr std::pair<std::string_view, eLanguage> codes[] = {{"ko", Kr}, {"ja", Jp}, {"vi", Vn}, {"th", Th},
                                                            {"ru", Ru}, {"id", Id}, {"es", Es}, {"pt", Pt},
                                                            {"de", De}, {"tr", Tr}, {"fr", Fr}, {"it", It}};

std::string_view tagOf(eLanguage language) {
    for (const auto& [code, known] : codes)
        if (known == language)
            return code;
    switch (language) {
    case Cn: return "zh-CN";
    case Tw: return "zh-TW";
    case Hi: return "hi";
    case My: return "ms";
    default: return "en";
    }
}

} // namespace

void LanguageHelper::setLanguage(eLanguage language) {
    service<LanguageHelper>().m_language = language;
    service<Typesetter>().setLanguage(std::string(tagOf(language)));
}

eLanguage LanguageHelper::getDeviceLanguage() {
    const Locale locale = service<HostSystem>().locale();
    if (locale.language == "zh")
        return locale.country == "TW" || locale.country == "HK" || locale.country == "MO" ? Tw : Cn;
    for (const auto& [code, language] : codes)
        if (code == locale.language)
            return language;
    return En;
}

} // namespace Zelnor
