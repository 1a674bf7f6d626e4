#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Service.h"

namespace Zelnor {
using namespace Engine;

NAMED_ENUM(eLanguage, Kr, En, Jp, Cn, Tw, Vn, Th, Ru, Id, Es, Pt, De, Tr, Hi, Fr, My, It, None = 100);

// The language and country that the game runs in.
class LanguageHelper {
public:
    static eLanguage language() { return service<LanguageHelper>().m_language; }
    // Also tells the typesetter.
    static void setLanguage(eLanguage language);
    static const std::string& countryCode() { return service<LanguageHelper>().m_countryCode; }
    static void setCountryCode(std::string code) { service<LanguageHelper>().m_countryCode = std::move(code); }

    // English for any language it does not know.
    static eLanguage getDeviceLanguage();

private:
    eLanguage m_language = eLanguage::Kr;
    std::string m_countryCode;
};

} // namespace Zelnor
