/*
 * Checks that the texts and sounds which the game's C++ code names exist in the tables. CodeSearch
 * reads the sources and their constants when it is constructed; argumentsOf then finds calls by
 * plain text search and returns their literal arguments with file and line. The rule passes these
 * to expectTexts or looks them up among the sounds, and expectSounds does the same for the enums.
 * An argument that is neither a literal nor a known constant is passed over, because its value
 * shows only at run time.
 */
#include "content-check/Rule.h"
#include "engine/core/Files.h"
#include "game/common/SoundIds.h"
#include "game/table/system/SoundTables.h"
#include "game/table/system/StringTable.h"

#include <map>

namespace ContentCheck {
namespace {

struct SourceFile {
    std::string name;
    std::string text;
};

// A number or a quoted text, as the code spells it.
struct Literal {
    Place place;
    std::string text;
};

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A quoted text counts only if its second quote is its last character, so "a" + "b" is not taken
// for one literal.
bool isLiteral(std::string_view token) {
    return toNumber<int>(token) || (token.starts_with('"') && token.find('"', 1) == token.size() - 1);
}

// What follows an opening bracket, up to the first comma or the closing bracket at that depth.
std::string firstArgument(std::string_view text) {
    std::size_t length = 0;
    for (int depth = 0; length < text.size(); ++length) {
        const char c = text[length];
        // Only brackets opened inside the argument are counted, so the call's own closing bracket
        // takes the depth to -1. From "{1, 2}, x)" the comma at depth 1 is kept and the result is
        // "{1, 2}".
        depth += (c == '(' || c == '{') - (c == ')' || c == '}');
        if (depth < 0 || (depth == 0 && c == ','))
            break;
    }
    return std::string(text.substr(0, length));
}

// Finds the literals that the game's code passes as the first argument of a function: directly, as a branch of a
// conditional, in a braced list, or through a constexpr constant of the same file or of a header.
class CodeSearch {
public:
    CodeSearch() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(codeFolder() / "game"))
            if (entry.is_regular_file())
                m_files.push_back(
                    {entry.path().lexically_relative(codeFolder().parent_path()), readFile(entry.path())});
        for (const SourceFile& file : m_files)
            readConstants(file);
    }

    // Only in the files that contain `marker`.
    std::vector<Literal> argumentsOf(std::string_view functions, std::string_view marker = "") const {
        std::vector<Literal> found;
        for (const SourceFile& file : m_files)
            if (file.text.find(marker) != std::string::npos)
                for (const std::string_view function : words(functions))
                    findCalls(file, fmt::format("{}(", function), found);
        return found;
    }

private:
    void readConstants(const SourceFile& file) {
        for (const std::string_view line : split(file.text, '\n')) {
            // "constexpr int limit = 5; // most" is cut to its part before the semicolon and
            // stores "5" under limit, the last word on the left. A line with a second equals sign
            // has more than two sides and is skipped.
            const auto sides = split(line.substr(0, line.find(';')), '=');
            if (sides.size() == 2 && sides[0].find("constexpr ") != line.npos && isLiteral(trimmed(sides[1])))
                m_constants[{file.name.ends_with(".h") ? "" : file.name, std::string(words(sides[0]).back())}] =
                    trimmed(sides[1]);
        }
    }

    void findCalls(const SourceFile& file, const std::string& call, std::vector<Literal>& found) const {
        const std::string_view text = file.text;
        // Starting at 1 makes sure that before has a last character to look at.
        for (auto at = text.find(call, 1); at != text.npos; at = text.find(call, at + 1)) {
            const std::string_view before = text.substr(0, at);
            // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the
            // file.
            const bool isComment = before.find("//", before.rfind('\n') + 1) != text.npos;
            // A word character in front means the end of a longer name, such as budget( for get(.
            if (isComment || isWordCharacter(before.back()))
                continue;
            std::string argument = firstArgument(text.substr(at + call.size()));
            // Makes conditionals and braced lists into plain comma lists: "isOn ? 12 : 13" splits
            // into isOn, 12 and 13, of which the literal test below keeps the numbers.
            std::ranges::replace_if(
                argument, [](char c) { return c == '?' || c == ':' || c == '{' || c == '}'; }, ',');
            for (const std::string_view token : split(argument, ','))
                if (std::string value = resolve(file, std::string(trimmed(token))); isLiteral(value))
                    found.push_back(
                        {{file.name, 1 + static_cast<int>(std::ranges::count(before, '\n'))}, std::move(value)});
        }
    }

    std::string resolve(const SourceFile& file, const std::string& token) const {
        // A constant of the file itself wins over one of the same name from a header. Literals are
        // not in the map and come back unchanged.
        for (const std::string& scope : {file.name, std::string()})
            if (const auto constant = m_constants.find({scope, token}); constant != m_constants.end())
                return constant->second;
        return token;
    }

    std::vector<SourceFile> m_files;
    // By file, which is "" for every header, and name.
    std::map<std::pair<std::string, std::string>, std::string> m_constants;
};

void expectTexts(const std::vector<Literal>& literals) {
    const auto& texts = tableOf<StringTable>();
    for (const auto& [place, text] : literals) {
        const auto id = toNumber<int>(text);
        // A number is looked up as a row id, a quoted text as a code without its quotes. isLiteral
        // has made sure that both quotes are there.
        expect(id ? texts.existRow(*id) : texts.existCode(text.substr(1, text.size() - 2)), place,
               "{0} is not in the string table", text);
    }
}

// Every member of a named list of sounds is a Sound row of that kind.
template <class E>
void expectSounds(eSound type) {
    const Place place("src/game/common/SoundIds.h");
    for (const auto& [name, id] : enumInfo<E>().members()) {
        const auto row = tableOf<SoundTable>().existRow(id) ? tableOf<SoundTable>().getRow(id) : nullptr;
        // The type is compared only after the row is known to exist, since row is null otherwise.
        if (expect(row != nullptr, place, "{0}::{1} = {2} is not a Sound row", enumInfo<E>().name(), name, id))
            expect(row->type() == type, place, "{0}::{1} = {2} is not a Sound row of type {3}", enumInfo<E>().name(),
                   name, id, toInt(type));
    }
}

} // namespace

CONTENT_RULE(theTextsAndSoundsThatCodeNamesExist) {
    const CodeSearch code;
    expectTexts(code.argumentsOf("StringHelper::get stringCode"));
    // Names as common as getString and get would match unrelated functions, so they are searched
    // only in files whose text shows that the string functions are meant.
    expectTexts(code.argumentsOf("getString", "GameTableHelper::instance().getString"));
    expectTexts(code.argumentsOf("get", "} // namespace Game::StringHelper"));

    // Quoted arguments and 0 both end up as 0 here and are passed over.
    for (const auto& [place, text] : code.argumentsOf("playBgm playSingle playShare playSkill playCombine"))
        if (const int id = toNumber<int>(text).value_or(0); id != 0)
            expect(table(eTable::Sound).existRow(id), place, "{0} is not a Sound row", id);
    expectSounds<eBgm>(eSound::Bgm);
    expectSounds<eSfx>(eSound::Sfx);
    expectSounds<eUISfx>(eSound::Sfx);
}

} // namespace ContentCheck
