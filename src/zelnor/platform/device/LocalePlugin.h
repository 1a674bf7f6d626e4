#pragma once

#include "engine/scene/Object.h"
#include "zelnor/system/LanguageHelper.h"

namespace Zelnor {

// Settles the language that the game starts in: the saved one, or in the first run the device's.
class LocalePlugin : public Component {
public:
    static void describe(Fields<LocalePlugin>& f) { f("m_validLanguages", &LocalePlugin::m_validLanguages); }

    // None asks the device, which answers in the next frame.
    void initialize(eLanguage language, std::function<void(eLanguage)> callback);

    // The device's answers, of three parts: "pt/pt_BR/device" and "BR/pt_BR/device".
    void setLanguage(std::string_view text);
    void setCountry(std::string_view text);

    void setGameLanguage(eLanguage language);
    // English in place of a language that the game lacks.
    eLanguage getValidLanguage(eLanguage language) const;

private:
    std::vector<eLanguage> m_validLanguages;
    std::function<void(eLanguage)> m_callback;
};

} // namespace Zelnor
