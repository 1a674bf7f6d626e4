/*
 * Turns lines of text into actions on a `Session` and checks of what it shows. `runLine` looks up
 * the first word in the command table, holds the number of words after it against the usage, and
 * calls the command with them. Commands that touch a control go through `reach`, which gives it a
 * moment to become reachable. A check that does not hold throws through `fail`, and `runScript`
 * adds the script's name and the line's number.
 */
#include "playtest/Script.h"

#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "game/settings/AppSettings.h"
#include "game/table/system/StringTable.h"
#include "playtest/HintCover.h"
#include "playtest/Jpeg.h"
#include "playtest/Legibility.h"
#include "playtest/Measurement.h"
#include "playtest/Progress.h"
#include "playtest/Targets.h"
#include "zelnor/system/LanguageHelper.h"

#include <iomanip>
#include <set>
#include <sstream>

namespace Playtest {
namespace {

// The words after a command; double quotes keep a text together.
class Arguments {
public:
    // Takes what is left of the stream once the command's name has been read. `Title "Stage 1"`
    // gives two words, the second without its quotes.
    explicit Arguments(std::istream& line) {
        for (std::string word; line >> std::quoted(word);)
            m_words.push_back(word);
    }

    std::size_t size() const { return m_words.size(); }
    // Throws when there is no such word, whereas `number` falls back.
    const std::string& text(std::size_t index) const { return m_words.at(index); }
    float number(std::size_t index, float fallback = 0) const {
        return index < size() ? parseValue<float>(text(index)) : fallback;
    }

private:
    std::vector<std::string> m_words;
};

// "90s", "5m", "12h" or "7d".
Ticks parseDuration(std::string_view text) {
    // The last letter is the unit and the rest the count: "5m" is 5 times 60, or 300 seconds in
    // ticks.
    const std::map<char, int> secondsPer{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86'400}};
    const auto count = toNumber<int>(text.substr(0, text.size() - 1));
    if (!count || !secondsPer.contains(text.back()))
        fail("\"{}\" is not a duration such as 90s, 5m, 12h or 7d", text);
    return ticksPerSecond * *count * secondsPer.at(text.back());
}

// A leading "!" asks for the target to be gone.
bool holds(std::string_view condition) {
    return condition.starts_with('!') ? findTargets(condition.substr(1)).empty() : !findTargets(condition).empty();
}

// The condition may start with "!", so this also waits for something to go away.
void waitUntilTrue(Session& session, std::string_view condition, float seconds) {
    if (!session.waitUntil([&] { return holds(condition); }, seconds))
        fail("\"{}\" did not come true in {} s", condition, seconds);
}

// Looks once, without waiting; a script that needs time puts `wait-for` before it.
void expect(Session&, const Arguments& args) {
    if (!holds(args.text(0)))
        fail("\"{}\" is not true", args.text(0));
}

void expectText(Session&, const Arguments& args) {
    // One of the target's texts has to match in full; a part of it is not enough.
    const std::vector<std::string> texts = textsOf(findTarget(args.text(0)));
    if (std::ranges::find(texts, args.text(1)) == texts.end())
        fail("{} shows \"{}\"", args.text(0), fmt::join(texts, "\", \""));
}

void expectLegible(Session& session, const Arguments&) {
    const std::vector<std::string> found = findIllegibleTexts(session.measuresContrast());
    if (!found.empty())
        fail("{} texts on screen do not read:\n{}", found.size(), fmt::join(found, "\n"));
}

void expectHintsClear(Session&, const Arguments&) {
    const std::vector<std::string> found = findCoveringHints();
    if (!found.empty())
        fail("{} hints hide what is to be read:\n{}", found.size(), fmt::join(found, "\n"));
}

void expectDistinct(Session& session, const Arguments& args) {
    const std::vector<std::string> found = findFaintIcons(args.text(0), session.measuresContrast());
    if (!found.empty())
        fail("{} images do not stand out:\n{}", found.size(), fmt::join(found, "\n"));
}

// Texts of the string table that the language lacks but another has are left over from that other language.
void expectLanguage(Session&, const Arguments& args) {
    const auto language = enumFromName<Zelnor::eLanguage>(args.text(0));
    if (!language || *language == Zelnor::eLanguage::None)
        fail("\"{}\" is not a language", args.text(0));
    // A text may be in both sets, as when two languages spell a word alike, and then it passes.
    std::set<std::string> own, others;
    for (const Zelnor::eLanguage each : enumValues<Zelnor::eLanguage>()) {
        if (each == Zelnor::eLanguage::None)
            continue;
        const auto table = Game::StringTable::read(each, Game::AESSettings::instance()->table);
        for (const auto& row : table.toList())
            (each == *language ? own : others).insert(row->text());
    }
    std::vector<std::string> strays = textsOf(service<World>().root());
    // Texts in no table, such as numbers put together by the game, are not strays either.
    std::erase_if(strays, [&](const std::string& text) { return own.contains(text) || !others.contains(text); });
    if (!strays.empty())
        fail("texts of another language than {}: \"{}\"", args.text(0), fmt::join(strays, "\", \""));
}

// Like a player, waits a moment for a window that is still opening or a cover that is still closing.
constexpr float patience = 2;

Vec2 reach(Session& session, const std::string& target) {
    // The result is not looked at: when the wait runs out, `pointToTouch` is asked all the same
    // and decides what becomes of the target.
    session.waitUntil([&] { return canReach(target); }, patience);
    return pointToTouch(target);
}

// As a tap would find the control, given the same moment to settle.
void expectEnabled(Session& session, const Arguments& args, bool isEnabled) {
    const auto isAsExpected = [&](const TapFinding& finding) {
        return isEnabled ? finding.outcome == eTapOutcome::Acts
                         : finding.outcome == eTapOutcome::SwitchedOff || finding.outcome == eTapOutcome::Greyed;
    };
    const std::string& target = args.text(0);
    if (session.waitUntil([&] { return isAsExpected(findTap(target)); }, patience))
        return;
    const TapFinding finding = findTap(target);
    // When the control acts there is no reason to quote, so the message is made here.
    fail("{}", finding.outcome == eTapOutcome::Acts ? fmt::format("{} is enabled", target) : finding.reason);
}

void drag(Session& session, const Arguments& args) {
    const Vec2 from = reach(session, args.text(0));
    // DOWN is negated because y grows upwards: 100 50 ends 100 pixels to the right and 50 lower.
    session.drag(from, from + Vec2(args.number(1), -args.number(2)), args.number(3, 0.3f), args.number(4, 0.2f));
}

// As a player brings a place of the world to the middle: drags from there, a few times over, as far as the camera's
// bounds let it go.
void panTo(Session& session, const Arguments& args) {
    constexpr int mostDrags = 8;
    constexpr float nearEnough = 4;
    const Vec3 aim(args.number(0), args.number(1), 0);
    const Vec2 middle = Vec2(service<Screen>().size) / 2.f;
    std::optional<Vec2> before;
    for (int drags = 0; drags < mostDrags; ++drags) {
        const Vec2 shown(Camera::main()->worldToScreen(aim));
        // Stops when the place is within 4 pixels of the middle, or when the last drag moved it by
        // less than that, which means that the camera has reached its bounds. Neither case is a
        // failure.
        if (glm::distance(shown, middle) < nearEnough || (before && glm::distance(shown, *before) < nearEnough))
            return;
        before = shown;
        // Drags by the way still to go, in the opposite sense to the offset: with the middle at
        // 640,400 and the place at 840,400, the drag ends at 440,400, 200 pixels to the left.
        session.drag(middle, middle + middle - shown, 0.3f, 0.2f);
        session.wait(0.5f);
    }
}

// A name ending in .jpg asks for a compact picture, to keep among the docs: at half the pixels, which still shows what
// covers what, it takes a third of the room.
void screenshot(Session&, const Arguments& args) {
    constexpr int jpegQuality = 80;
    const std::string& name = args.text(0);
    const Bitmap shown = service<SceneRenderer>().capture();
    // The ending is compared as written, so any other spelling, ".JPG" included, gives a PNG at
    // full size.
    writeFile(name, name.ends_with(".jpg") ? encodeJpeg(shown.halved(), jpegQuality) : shown.encodePng());
}

void resize(Session& session, const Arguments& args) {
    // At least one pixel each way, so that nothing divides by a size of zero.
    service<Screen>().size = glm::max(IVec2(args.number(0), args.number(1)), IVec2(1));
    session.step();
}

void skipAhead(Session& session, const Arguments& args) {
    // By then start-up has the local server running.
    waitUntilTrue(session, "Logo", 30);
    Game::eTutorialId dueTutorial = Game::eTutorialId::None;
    // The name is checked before the first request, so a misspelt tutorial leaves the save as it
    // was.
    if (args.size() > 3) {
        const auto named = enumFromName<Game::eTutorialId>(args.text(3));
        if (!named)
            fail("\"{}\" is not a tutorial", args.text(3));
        dueTutorial = *named;
    }
    // The qualifier is needed: inside this unnamed namespace, the command of the same name hides
    // the function from Progress.h.
    Playtest::skipAhead(parseValue<int>(args.text(0)), dueTutorial);
    // After the stages, so that the purse is exact whatever they have added or taken.
    setPurse(parseValue<std::int64_t>(args.text(1)), parseValue<std::int64_t>(args.text(2)));
    // The requests changed the save behind the running game's back; a new start reads it.
    session.restart();
}

// The usage is not just for the message: `runLine` takes the name and the permitted number of
// arguments from it. Write each argument as one word, and put each optional one in its own
// brackets after the required ones.
struct Command {
    // Words in brackets may be left out.
    std::string_view usage;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*run)(Session&, const Arguments&);
};

using Args = const Arguments&;
// A new command needs only a row here. The optional numbers get their defaults where they are
// read, such as 30 seconds for `wait-for`.
constexpr Command commands[] = {
    {"start SCENE", [](Session& s, Args a) { s.restartIn(a.text(0)); }},
    {"restart", [](Session& s, Args) { s.restart(); }},
    {"skip-ahead STAGES GOLD GEMS [TUTORIAL]", skipAhead},
    {"resize WIDTH HEIGHT", resize},
    {"advance-clock DURATION", [](Session& s, Args a) { s.advanceClock(parseDuration(a.text(0))); }},
    {"wait SECONDS", [](Session& s, Args a) { s.wait(a.number(0)); }},
    {"wait-for TARGET [SECONDS]", [](Session& s, Args a) { waitUntilTrue(s, a.text(0), a.number(1, 30)); }},
    {"tap TARGET", [](Session& s, Args a) { s.hold(reach(s, a.text(0)), 0); }},
    {"hold TARGET SECONDS", [](Session& s, Args a) { s.hold(reach(s, a.text(0)), a.number(1)); }},
    {"drag TARGET RIGHT DOWN [SECONDS] [REST]", drag},
    {"pan-to X Y", panTo},
    {"wheel TARGET NOTCHES", [](Session& s, Args a) { s.turnWheel(reach(s, a.text(0)), a.number(1)); }},
    {"back", [](Session& s, Args) { s.pressBack(); }},
    {"expect TARGET", expect},
    {"expect-text TARGET TEXT", expectText},
    {"expect-enabled TARGET", [](Session& s, Args a) { expectEnabled(s, a, true); }},
    {"expect-disabled TARGET", [](Session& s, Args a) { expectEnabled(s, a, false); }},
    {"expect-legible", expectLegible},
    {"expect-distinct TARGET", expectDistinct},
    {"expect-hints-clear", expectHintsClear},
    {"expect-language LANGUAGE", expectLanguage},
    {"expect-failure TEXT", [](Session& s, Args a) { s.expectFailure(a.text(0)); }},
    {"screenshot FILE", screenshot},
    {"tree", [](Session&, Args) { fmt::print("{}", describeScreen()); }},
    {"memory", [](Session&, Args) { fmt::print("resident memory: {:.0f} MB\n", residentMegabytes()); }},
};

} // namespace

// Blank lines and those whose first word starts with "#" do nothing.
void runLine(Session& session, std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::string name;
    if (!(stream >> name) || name.starts_with('#'))
        return;
    // Compares whole names, so `expect` is not mistaken for `expect-text`.
    const auto command = std::ranges::find(commands, name, [](const Command& c) { return words(c.usage).front(); });
    if (command == std::end(commands))
        fail("there is no command \"{}\"", name);

    const Arguments arguments(stream);
    // For `drag`, the usage has six words, so at most five arguments; two brackets make the least
    // three.
    const std::size_t most = words(command->usage).size() - 1;
    const std::size_t least = most - static_cast<std::size_t>(std::ranges::count(command->usage, '['));
    if (arguments.size() < least || arguments.size() > most)
        fail("usage: {}", command->usage);
    command->run(session, arguments);
}

void runScript(Session& session, std::string_view name, std::string_view script) {
    int number = 0;
    try {
        for (const std::string_view line : split(script, '\n')) {
            // Counted before the line runs and for blank lines and remarks too, so it matches what
            // an editor shows.
            ++number;
            runLine(session, line);
        }
        // Inside the `try`, so a failure at the finish is also reported with the script's name, at
        // its last line.
        session.finish();
    } catch (const std::exception& error) {
        throw AssetError(name, number, error.what());
    }
}

} // namespace Playtest
