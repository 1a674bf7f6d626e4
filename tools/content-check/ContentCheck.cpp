/*
 * Loads the content, runs the registered rules and returns what they found as sorted lines. The
 * shared state is the Check service: report adds to its breaches, while thrown and logged errors
 * gather in unblamedFailures until blame turns them into breaches. run resets that state and
 * listens to the log before it loads anything, and the rules run only when the settings and tables
 * are there.
 */
#include "content-check/ContentCheck.h"

#include "content-check/Rule.h"
#include "engine/core/Log.h"
#include "game/settings/AppSettings.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GoalAgentSettings.h"
#include "game/settings/RankingSettings.h"

#include <regex>
#include <set>

namespace ContentCheck {
namespace {

struct Check {
    std::filesystem::path codeFolder;
    // Sorted by place.
    std::set<std::tuple<std::string, int, std::string>> breaches;
    // What was thrown or logged since the innermost blame began and has no place yet.
    std::vector<std::string> unblamedFailures;
};

// Rules register while static objects of other source files are being initialised, in no fixed
// order, so the list has to be created by its first use.
std::vector<void (*)()>& rules() {
    static std::vector<void (*)()> registered;
    return registered;
}

void reportFailure(const Place& fallback, const std::string& message) {
    static const std::regex placed(R"(([\w/.-]+\.[a-z]+)(?::(\d+))?: (.*))");
    std::smatch match;
    if (std::regex_search(message, match, placed))
        report({match[1], toNumber<int>(match.str(2)).value_or(0)}, match.str(3));
    else
        report(fallback, message);
}

template <class Settings>
bool loadSettings(std::string_view name) {
    const Place file(fmt::format("Settings/{}.xml", name));
    bool isLoaded = false;
    blame(file, [&] { isLoaded = expect(Settings::instance(), file, "is missing"); });
    return isLoaded;
}

// False when something is so broken that the rules have nothing to read.
bool load() {
    // An array rather than a chain of && so that one missing file does not keep the others from
    // being loaded and reported.
    const bool settings[] = {
        loadSettings<AdSettings>("AdSettings"),          loadSettings<AESSettings>("AESSettings"),
        loadSettings<BuildSettings>("BuildSettings"),    loadSettings<DebugSettings>("DebugSettings"),
        loadSettings<GameSettings>("GameSettings"),      loadSettings<GoalAgentSettings>("GoalAgentSettings"),
        loadSettings<RankingSettings>("RankingSettings")};
    bool hasTables = false;
    LanguageHelper::setLanguage(eLanguage::En);
    blame({"Table"}, [&] {
        GameTableHelper::instance().initialize(Crypto::empty());
        // blame swallows the exception, so this flag is the only sign that initialize came to its
        // end.
        hasTables = true;
    });
    return hasTables && std::ranges::count(settings, false) == 0;
}

} // namespace

bool registerRule(void (*rule)()) {
    rules().push_back(rule);
    return true;
}

const ITable& table(eTable key) {
    return *GameTableHelper::instance().getTable(key);
}

void report(const Place& place, std::string_view message) {
    service<Check>().breaches.emplace(place.file, place.line, message);
}

void blame(const Place& place, const std::function<void()>& action) {
    std::vector<std::string>& failures = service<Check>().unblamedFailures;
    // Setting the outer list aside lets calls nest: the inner one blames only its own failures,
    // and the outer list is back in place before they are reported.
    std::vector<std::string> earlier = std::exchange(failures, {});
    try {
        action();
    } catch (const std::exception& error) {
        failures.emplace_back(error.what());
    }
    for (const std::string& message : std::exchange(failures, std::move(earlier)))
        reportFailure(place, message);
}

void expectRow(eTable key, IntKey id) {
    expect(table(key).existRow(id), key, "row {0} is missing", id.value);
}

void expectIdsUpTo(eTable key, int count) {
    // Follows the id found, not the one expected, so a gap is reported once: 1, 2, 4, 5 gives only
    // "id 4 should be 3". An empty table passes only for a count of 0.
    int previous = 0;
    for (const auto& row : rows<TableRow>(key)) {
        expect(row->id() == previous + 1, row, "id {0} should be {1}", row->id(), previous + 1);
        previous = row->id();
    }
    expect(previous == count, key, "the last id is {0}, not {1}", previous, count);
}

const std::filesystem::path& codeFolder() {
    return service<Check>().codeFolder;
}

std::vector<std::string> run(const std::filesystem::path& codeFolder) {
    Check& check = service<Check>() = {codeFolder};
    const Subscription logging = Log::subscribe([&](const LogEntry& entry) {
        if (entry.isFailure())
            check.unblamedFailures.push_back(entry.message);
    });
    if (load())
        for (const auto rule : rules())
            blame({"content-check"}, rule);

    std::vector<std::string> lines;
    for (const auto& [file, line, message] : check.breaches)
        lines.emplace_back(AssetError(file, line, message).what());
    return lines;
}

} // namespace ContentCheck
