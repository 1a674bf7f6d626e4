/*
 * Checks that each language the player can choose is complete: its texts, their placeholders and
 * glyphs, its acceptance at start-up and its name. isOffered is the shared definition, and the
 * three rules all go by it, so a change to exceptionLanguages moves them together. The rule for
 * texts reads the raw sheet, in which columnOf ties a language to a column by its enum value.
 */
#include "content-check/Cells.h"
#include "engine/assets/Template.h"
#include "engine/text/Typesetter.h"
#include "game/settings/GameSettings.h"
#include "game/text/StringHelper.h"
#include "zelnor/platform/device/LocalePlugin.h"

#include <span>

namespace ContentCheck {
namespace {

// What stands between the braces.
std::set<std::string_view> placeholders(std::string_view text) {
    // The set holds views into the text and must not outlive it. Being a set, it ignores order and
    // repeats, so a translation may move its placeholders about.
    std::set<std::string_view> found;
    const std::vector<std::string_view> pieces = split(text, '{');
    // "Wave {0} of {1}" splits into "Wave ", "0} of " and "1}". The piece before the first brace
    // is dropped, and the others are cut at their closing brace, which leaves 0 and 1. Without a
    // closing brace the whole piece counts.
    for (const std::string_view piece : std::span(pieces).subspan(1))
        found.insert(piece.substr(0, piece.find('}')));
    return found;
}

std::size_t columnOf(eLanguage language) {
    // Two other columns come first, so a language with the value 3 stands in column 5.
    return 2 + toInt(language);
}

bool isOffered(eLanguage language) {
    return language != eLanguage::None && !GameSettings::instance()->common().exceptionLanguages.contains(language);
}

} // namespace

// There is no fallback to English.
CONTENT_RULE(everyOfferedLanguageHasEveryText) {
    const Sheet& lines = sheet(eTable::String);
    const std::string& file = table(eTable::String).source().file;
    for (const eLanguage language : enumValues<eLanguage>()) {
        const std::size_t column = columnOf(language);
        // The order counts. The header is checked even for a language that is not offered, since
        // columns go by position, and the width is tested before the header cell is read.
        if (language == eLanguage::None ||
            !expect(column < lines[0].size() && lines[0][column] == enumName(language), {file, 1},
                    "column {0} should be {1}", column, language) ||
            !isOffered(language))
            continue;
        for (int line = 2; line <= std::ssize(lines); ++line) {
            const auto& texts = lines[line - 1];
            // A row of another width than the header is passed over before texts[column] could
            // reach beyond its end.
            if (texts.size() != lines[0].size() ||
                !expect(!texts[column].empty(), {file, line}, "has no {0} text", language))
                continue;
            expect(placeholders(texts[column]) == placeholders(texts.at(columnOf(eLanguage::En))), {file, line},
                   "the {0} text has other placeholders than the English", language);
            expect(!service<Typesetter>().hasMissingGlyphs(texts[column]), {file, line},
                   "no font has all the characters of the {0} text", language);
        }
    }
}

CONTENT_RULE(startUpAcceptsExactlyTheOfferedLanguages) {
    const Asset<Template> logo = service<Resources>().require<Template>("Scene/Logo");
    const auto plugin = logo->prototype().getInChildren<LocalePlugin>();
    // The plugin accepts a language by answering with that same language. Comparing the two
    // booleans catches a language accepted but not offered as well as the reverse. None is not
    // offered, so the plugin has to answer it with something else.
    for (const eLanguage language : enumValues<eLanguage>())
        expect((plugin->getValidLanguage(language) == language) == isOffered(language), Place("Scene/Logo.xml"),
               "m_validLanguages and the settings' exceptionLanguages disagree about {0}", language);
}

// The language window shows each language by its own name.
CONTENT_RULE(everyOfferedLanguageHasAName) {
    for (const eLanguage language : enumValues<eLanguage>())
        if (isOffered(language))
            expect(!Game::StringHelper::get(language).empty(), Place("src/game/text/StringHelper.cpp"),
                   "{0} has no name: StringHelper::get(eLanguage) needs a case for it, with a language_ text",
                   language);
}

} // namespace ContentCheck
