#include "engine/platform/services/SavedGames.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

// A file is four lines (this mark, the played time, the description, the size of the data) and then the data.
constexpr std::string_view formatMark = "saved game 1";
constexpr std::string_view extension = ".save";

struct Content {
    Ticks playedTime = 0;
    std::string description;
    // Empty unless it is whole.
    std::optional<std::string> data;
};

Content readContent(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file))
        return {};
    const std::string text = readFile(file);
    const auto lines = split(text, '\n');
    if (lines.size() < 5 || lines[0] != formatMark)
        return {};
    Content content{toNumber<Ticks>(lines[1]).value_or(0), std::string(lines[2])};
    const std::string_view data(lines[4].data(), text.data() + text.size());
    if (toNumber<std::size_t>(lines[3]) == data.size())
        content.data = data;
    return content;
}

// Answers with what `action` gives, or with an empty result when it throws.
template <class Result>
void answerLater(std::function<void(Result)> answer, auto action) {
    Result result{};
    try {
        result = action();
    } catch (const std::exception& error) {
        Log::warning(fmt::format("Saved games: {}", error.what()));
    }
    service<MainThread>().post([answer = std::move(answer), result = std::move(result)] { answer(result); });
}

// Of the two, the one played longer; one that cannot be read counts as never played.
Content laterOf(Content first, Content second) {
    const auto playedTime = [](const Content& content) { return content.data ? content.playedTime : -1; };
    return playedTime(second) > playedTime(first) ? std::move(second) : std::move(first);
}

// Games were once saved under names that ended in the extension already, in files that had it twice. Such a file stands
// for the shorter name, until that has a later game of its own.
Content readSaved(const std::filesystem::path& file) {
    return laterOf(readContent(file), readContent(file.string() + std::string(extension)));
}

} // namespace

void SavedGames::open(const std::string& name, std::function<void(std::optional<SavedGame>)> answer) const {
    answerLater(std::move(answer), [&] {
        const Content content = readSaved(fileOf(name));
        return SavedGame{name, content.playedTime, content.description};
    });
}

void SavedGames::read(const SavedGame& game, std::function<void(std::optional<std::string>)> answer) const {
    answerLater(std::move(answer), [&] {
        Content content = readSaved(fileOf(game.name));
        if (!content.data)
            fail("{} is missing or damaged", fileOf(game.name).string());
        return std::move(content.data);
    });
}

void SavedGames::commit(const SavedGame& opened, Ticks playedTime, const std::string& description,
                        const std::string& data, std::function<void(bool)> answer) const {
    answerLater(std::move(answer), [&] {
        const auto file = fileOf(opened.name);
        const Content current = readSaved(file);
        if (current.data && current.playedTime != opened.playedTime && current.playedTime > playedTime)
            fail("{} has just been replaced by a later game", file.string());
        std::filesystem::create_directories(m_folder);
        const std::string_view firstLine = split(description, '\n').front();
        // As private as the store that it copies.
        writeFile(file, fmt::format("{}\n{}\n{}\n{}\n{}", formatMark, playedTime, firstLine, data.size(), data),
                  FileReaders::Owner);
        return true;
    });
}

std::filesystem::path SavedGames::fileOf(const std::string& name) const {
    if (m_folder.empty())
        fail("there is no folder for them");
    if (name.empty() || name.find('/') != name.npos || name.find('\0') != name.npos)
        fail("\"{}\" is not a name for a saved game", name);
    return m_folder / (name + std::string(extension));
}

} // namespace Engine
