#include "zelnor/system/LanguageHelper.h"

#include "engine/platform/HostSystem.h"

namespace Zelnor {

eLanguage LanguageHelper::getDeviceLanguage() {
    using enum eLanguage;
    constexpr std::pair<std::string_view, eLanguage> codes[] = {{"ko", Kr}, {"ja", Jp}, {"vi", Vn}, {"th", Th},
                                                                {"ru", Ru}, {"id", Id}, {"es", Es}, {"pt", Pt},
                                                                {"de", De}, {"tr", Tr}, {"fr", Fr}, {"it", It}};
    const Locale locale = service<HostSystem>().locale();
    if (locale.language == "zh")
        return locale.country == "TW" || locale.country == "HK" || locale.country == "MO" ? Tw : Cn;
    for (const auto& [code, language] : codes)
        if (code == locale.language)
            return language;
    return En;
}

} // namespace Zelnor
