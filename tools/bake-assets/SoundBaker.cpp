/*
 * Turns ABC tunes and line-by-line effect recipes into finished sound files by driving
 * command-line programs and passing raw float files between them. A tune goes through abc2midi, is
 * measured with mftext, performed by fluidsynth, then folded into a loop or trimmed. A recipe is
 * built up in one mono wave, where each line either mixes in a new layer or reworks the mix so
 * far. Both paths end by levelling the wave before saving it, and temporary files sit beside the
 * output under its name plus a suffix.
 */
#include "SoundBaker.h"

#include "Wave.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace Bake {
namespace {

using Engine::AssetError;

constexpr const char* soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr float musicLevel = 0.12f;
constexpr float effectLevel = 0.2f;
constexpr double longestLayer = 30;

// Appends to the whole name and replaces nothing: "Hit" with ".in.f32" gives "Hit.in.f32".
Path withSuffix(Path output, std::string_view suffix) {
    return output += suffix;
}

// Gives whatever goes wrong in `action` a place in the source, unless it has one.
template <class Action>
auto at(const Path& file, int line, Action action) {
    try {
        return action();
    } catch (const AssetError&) {
        // An error that already names its place passes unchanged, so the line found by `writeMidi`
        // is not overwritten by the 0 that `bakeTune` gives.
        throw;
    } catch (const std::exception& error) {
        throw AssetError(file.string(), line, error.what());
    }
}

std::string save(const Wave& wave, const Path& output, const std::string& extension) {
    const Path raw = withSuffix(output, ".f32");
    Command command = wave.handToSox(raw);
    // The raw input is already in the command; what follows it are the options of the output file
    // and its name, here compression for Ogg and 16-bit samples for WAV.
    command.insert(command.end(), {extension == "ogg" ? "-C4" : "-b16", withSuffix(output, "." + extension)});
    run(command);
    remove(raw);
    return fmt::format("{} {}\n", extension, wave.seconds());
}

// Warnings count too: a bar of the wrong length puts its voice out of step for the rest of the tune.
void writeMidi(const Path& abcFile, const Path& midi) {
    const std::string printed = run({"abc2midi", abcFile, "-o", midi});
    for (const auto line : Engine::split(printed, '\n')) {
        if (!line.starts_with("Error") && !line.starts_with("Warning"))
            continue;
        // Stays 0 when the message has no position. "Error in line-char 12-5 : text" gives 12, and
        // the message is what follows the first colon.
        int number = 0;
        std::sscanf(std::string(line).c_str(), "%*s in line-char %d", &number);
        throw AssetError(abcFile.string(), number, Engine::trimmed(line.substr(line.find(':') + 1)));
    }
    if (!exists(midi))
        Engine::fail("there is no tune in the file");
}

// The written length in seconds. Tracks end a few ticks off the beat, so the end is rounded to an eighth note.
double lengthOf(const Path& midi) {
    long ticksPerQuarter = 480, end = 0;
    // MIDI's default tempo, 120 quarters a minute, holds until the file sets another. A tempo at
    // tick 0 replaces this entry.
    std::map<long, long> microsecondsPerQuarter{{0, 500'000}};
    const std::string listing = run({"mftext", midi});
    for (const auto view : Engine::split(listing, '\n')) {
        const std::string line(view);
        long tick = 0, tempo = 0;
        std::sscanf(line.c_str(), "Header format=%*d ntrks=%*d division=%ld", &ticksPerQuarter);
        if (std::sscanf(line.c_str(), "Time=%ld Tempo, microseconds-per-MIDI-quarter-note=%ld", &tick, &tempo) == 2)
            microsecondsPerQuarter[tick] = tempo;
        // A line that begins with "Time=" sets `tick` even when the tempo part does not match, so
        // each timed event counts towards the end.
        end = std::max(end, tick);
    }
    // With 480 ticks to a quarter, an end at 3835 gives 15.98 eighths, rounded to 16, which is 8
    // quarters.
    double quarter = std::round(2.0 * end / ticksPerQuarter) / 2, seconds = 0;
    // Goes backwards, charging each tempo for the stretch from its start to the start of the one
    // after it. For 8 quarters with 500,000 from tick 0 and 250,000 from tick 1920, that is 4 *
    // 0.25 + 4 * 0.5 = 3 seconds. The `min` gives a change beyond the rounded end no length.
    for (auto change = microsecondsPerQuarter.rbegin(); change != microsecondsPerQuarter.rend(); ++change) {
        const double start = std::min(quarter, 1.0 * change->first / ticksPerQuarter);
        seconds += (quarter - start) * change->second / 1e6;
        quarter = start;
    }
    return seconds;
}

Wave perform(const Path& midi, const Path& raw) {
    // Without its sound font the synthesizer reports success and plays silence.
    if (!exists(Path(soundFont)))
        Engine::fail("the sound font {} is missing", soundFont);
    run({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-r",
         std::to_string(Wave::rate), "-T", "raw", "-O", "float", "-F", raw, soundFont, midi});
    return Wave::take(raw, 2);
}

bool isJingle(const Path& abcFile) {
    const std::string source = Engine::readFile(abcFile);
    return std::ranges::any_of(Engine::split(source, '\n'), [](std::string_view line) {
        return line.starts_with("R:") && Engine::trimmed(line.substr(2)) == "jingle";
    });
}

// `command` must end with its input, since the output file and then the effects are appended. SoX
// only warns about clipping and still succeeds, so the warning is looked for in what it printed.
Wave runSox(Command command, const Path& raw, const Command& effects) {
    command.push_back(raw);
    command.insert(command.end(), effects.begin(), effects.end());
    if (run(command).find("clipped") != std::string::npos)
        Engine::fail("the sound clips: lower it with \"vol\" before the effect that makes it louder");
    return Wave::take(raw, 1);
}

// Tells the arguments of "synth" from the name of the next effect: numbers and options do not
// begin with a small letter, and the words that do are listed.
bool belongsToSynth(const std::string& word) {
    static const std::set<std::string_view> keywords{
        "synth",      "sine",      "square",    "triangle",   "sawtooth", "trapezium", "exp",  "pluck", "noise",
        "whitenoise", "tpdfnoise", "pinknoise", "brownnoise", "create",   "mix",       "amod", "fmod"};
    return !std::islower(static_cast<unsigned char>(word.front())) || keywords.contains(word);
}

Wave synthesize(Command layer, const Path& raw) {
    const double seconds = layer.size() > 1 ? Engine::toNumber<double>(layer[1]).value_or(0) : 0;
    // Written as a negated range so that a missing or unreadable length, which became 0, and a NaN
    // are refused too.
    if (layer.front() != "synth" || !(seconds > 0 && seconds <= longestLayer))
        Engine::fail("a line begins with \"synth SECONDS\" (at most {}) or with \"all\"", longestLayer);
    // Oscillators run at full scale, where any filter or echo would clip.
    layer.insert(std::ranges::find_if_not(layer, belongsToSynth), {"vol", "0.1"});
    // The input is "-n", SoX's null file, so "synth" alone makes the sound. "synth 0.5 sine 440
    // lowpass 800" arrives here as "synth 0.5 sine 440 vol 0.1 lowpass 800".
    return runSox({"sox", "-R", "-r", std::to_string(Wave::rate), "-c", "1", "-n"}, raw, layer);
}

void applyToAll(Wave& wave, const Command& effects, const Path& output) {
    // Input and output need different names, because SoX would otherwise overwrite the file it is
    // reading.
    const Path input = withSuffix(output, ".in.f32");
    wave = runSox(wave.handToSox(input), withSuffix(output, ".f32"), effects);
    remove(input);
}

} // namespace

std::string bakeTune(const Path& abcFile, const Path& output) {
    return at(abcFile, 0, [&] {
        const Path midi = withSuffix(output, ".mid");
        writeMidi(abcFile, midi);
        const double length = lengthOf(midi);
        Wave wave = perform(midi, withSuffix(output, ".f32"));
        remove(midi);
        const bool loops = !isJingle(abcFile);
        // A loop keeps its exact musical length, with the ringing laid over its start; a jingle
        // plays once and keeps its ringing until it fades.
        if (loops)
            wave.foldInto(length);
        else
            wave.trim();
        wave.level(musicLevel, std::min(3.0, length));
        return save(wave, output, loops ? "ogg" : "wav");
    });
}

std::string bakeEffect(const Path& recipeFile, const Path& output) {
    const std::string recipe = Engine::readFile(recipeFile);
    Wave wave;
    for (int number = 0; const auto line : Engine::split(recipe, '\n')) {
        // Counted before blank lines and # comments are skipped, so that faults point at the true
        // line.
        ++number;
        const auto words = Engine::words(line);
        if (words.empty() || words.front().starts_with('#'))
            continue;
        at(recipeFile, number, [&] {
            // "all" changes only the layers above it; those below are mixed in afterwards,
            // untouched.
            if (words.front() == "all")
                applyToAll(wave, Command(words.begin() + 1, words.end()), output);
            else
                wave.mixIn(synthesize(Command(words.begin(), words.end()), withSuffix(output, ".f32")));
        });
    }
    return at(recipeFile, 0, [&] {
        // A recipe without any layer fails here as silent, and is reported for the file as a
        // whole.
        wave.trim();
        wave.level(effectLevel, 0.1);
        return save(wave, output, "wav");
    });
}

} // namespace Bake
