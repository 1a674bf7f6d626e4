#pragma once

#include "engine/core/Clock.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

// What is known of a saved game when it is opened. One that is missing or unreadable has no description.
struct SavedGame {
    std::string name;
    Ticks playedTime = 0;
    // One line.
    std::string description;
};

// Saved games as files in a folder, which the player may sync between machines: service<SavedGames>(). Every call is
// answered in the next frame, with nothing or false when it fails.
class SavedGames {
public:
    void setFolder(std::filesystem::path folder) { m_folder = std::move(folder); }

    void open(const std::string& name, std::function<void(std::optional<SavedGame>)> answer) const;
    void read(const SavedGame& game, std::function<void(std::optional<std::string>)> answer) const;
    // When another machine has saved since `opened` was, the longer played time wins.
    void commit(const SavedGame& opened, Ticks playedTime, const std::string& description, const std::string& data,
                std::function<void(bool)> answer) const;

private:
    std::filesystem::path fileOf(const std::string& name) const;

    std::filesystem::path m_folder;
};

} // namespace Engine
